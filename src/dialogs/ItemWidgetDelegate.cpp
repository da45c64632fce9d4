#include "dialogs/ItemWidgetDelegate.h"

#include <QPainter>

namespace kanvix {

void ItemWidgetDelegate::PaintSelection(QPainter& painter, const QRect& cell,
                                        const QStyleOptionViewItem& option) const
{
    const QRect pictureArea = cell.adjusted(0, 0, 0, -option.fontMetrics.height());
    painter.fillRect(cell.adjusted(0, pictureArea.height(), 0, 0), option.palette.highlight());
    painter.setOpacity(kTintOpacity);
    painter.fillRect(pictureArea, option.palette.highlight());
}

QColor ItemWidgetDelegate::TextColor(const QPalette& palette, bool selected) const
{
    return selected ? palette.color(QPalette::HighlightedText) : Qt::black;
}

} // namespace kanvix
