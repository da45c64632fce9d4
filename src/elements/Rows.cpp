#include "elements/Rows.h"

#include "base/Globals.h"
#include "elements/Painters.h"
#include "model/Geometry.h"

namespace kanvix {

bool RowMarker::TakeFrom(QString& line) const
{
    if (!line.startsWith(prefix) || !line.endsWith(suffix))
        return false;
    line.remove(0, prefix.size()).chop(suffix.size());
    return true;
}

QList<QRectF> StackRows(const QRectF& r, qreal rowHeight, qsizetype count)
{
    QList<QRectF> rows;
    rows.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        rows.append({r.x(), r.y() + i * rowHeight, r.width(), rowHeight});
    return rows;
}

QList<qsizetype> VisibleItems(const QPainter& painter, const QList<QRectF>& areas)
{
    // Pictures, marks and slanted edges reach beyond their item.
    constexpr qreal kOverhang = 16;
    const QRectF visible = VisibleArea(painter);
    QList<qsizetype> items;
    for (qsizetype i = 0; i < areas.size(); ++i) {
        if (!areas[i].isNull() && Grown(areas[i].normalized(), kOverhang).intersects(visible))
            items.append(i);
    }
    return items;
}

void PaintRowHighlight(QPainter& painter, const QRectF& row)
{
    painter.fillRect(Grown(row, -2), g_SelectionColor);
}

void PaintRowLinkMarker(QPainter& painter, const LinkTo& linkTo, qsizetype item, const QRectF& row)
{
    PaintItemLinkMarker(painter, linkTo, item, {row.right() - 10, row.center().y() - 8});
}

void PaintButtonLinkMarker(QPainter& painter, const LinkTo& linkTo, qsizetype item, const QRectF& button)
{
    PaintItemLinkMarker(painter, linkTo, item, button.bottomRight() - QPointF(16, 10));
}

} // namespace kanvix
