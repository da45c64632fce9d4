#include "widgets/ScrollBarStyle.h"

#include "base/Files.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

namespace kanvix {

void SetScrollBarStyle(QAbstractScrollArea& area)
{
    // On the area itself, a sheet would cut all its children off from the palette and font they inherit.
    const QString sheet = QString::fromLatin1(*ReadFile(":/Style/scrollbar.qss"));
    area.horizontalScrollBar()->setStyleSheet(sheet);
    area.verticalScrollBar()->setStyleSheet(sheet);
}

} // namespace kanvix
