#include "canvas/commands/LivePreview.h"

namespace kanvix {

LivePreview::LivePreview(MainDoc& doc) : m_doc(doc)
{
    connect(&doc, &MainDoc::signal_AboutToChange, this, &LivePreview::TakeBack);
}

void LivePreview::Show(std::unique_ptr<PageCommand> command)
{
    TakeBack();
    command->redo();
    m_shown = std::move(command);
}

void LivePreview::TakeBack()
{
    if (const auto shown = std::exchange(m_shown, nullptr))
        shown->undo();
}

} // namespace kanvix
