#include "dialogs/ListWidgetDelegate.h"

#include <QPainter>

namespace kanvix {

void ListWidgetDelegate::PaintSelection(QPainter& painter, const QRect& cell,
                                        const QStyleOptionViewItem& option) const
{
    painter.setOpacity(kTintOpacity);
    painter.fillRect(cell, option.palette.highlight());
    painter.setOpacity(1);
    painter.setPen(option.palette.color(QPalette::Highlight));
    painter.drawRect(cell.adjusted(0, 0, -1, -1));
}

} // namespace kanvix
