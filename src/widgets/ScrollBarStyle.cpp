#include "widgets/ScrollBarStyle.h"

#include "base/Files.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

namespace kanvix {
namespace {

void SetWindowColor(QWidget& widget, const QColor& color)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, color);
    widget.setPalette(palette);
}

} // namespace

void SetScrollBarStyle(QAbstractScrollArea& area)
{
    // On the area itself, a sheet would cut all its children off from the palette and font they inherit.
    const QString sheet = QString::fromLatin1(*ReadFile(":/Style/scrollbar.qss"));
    area.horizontalScrollBar()->setStyleSheet(sheet);
    area.verticalScrollBar()->setStyleSheet(sheet);

    // The corner between the bars has the area's window colour, which the content must not inherit.
    SetWindowColor(*area.viewport(), area.palette().color(QPalette::Window));
    SetWindowColor(area, Qt::black);
}

} // namespace kanvix
