#pragma once

#include "canvas/commands/PageCommand.h"

namespace kanvix {

/// Shows the values of a slider while it is dragged, and makes one undo step of the last, if it changes
/// anything.
///
/// A preview is the property's own command, run outside the history and taken back before anything else
/// happens. So the pushed command finds the values from before the drag, and nobody has to keep them.
class LivePreview final : public QObject
{
public:
    explicit LivePreview(MainDoc& doc);

    template <class Command>
    void Set(const typename Command::Value& value, bool release)
    {
        if (!release)
            return Show(std::make_unique<Command>(m_doc, value));
        TakeBack(); // So that the command finds whether it changes anything.
        Push<Command>(m_doc, value);
    }

private:
    void Show(std::unique_ptr<PageCommand> command);
    void TakeBack();

    MainDoc& m_doc;
    std::unique_ptr<PageCommand> m_shown;
};

} // namespace kanvix
