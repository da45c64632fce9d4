#include "dialogs/Editor.h"

#include "model/Caption.h"
#include "model/MainDoc.h"

namespace kanvix {

Editor::Editor(const MainDoc& doc, QWidget* parent) : QComboBox(parent)
{
    FillPages(doc);
}

void Editor::FillPages(const MainDoc& doc)
{
    addItem("None", 0);
    for (const auto& page : doc.Pages())
        addItem(QString("Page:%1; Title:%2")
                    .arg(QString::number(count()), ElidedLine(fontMetrics(), page->title)),
                page->pageId);
}

} // namespace kanvix
