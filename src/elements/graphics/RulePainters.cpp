#include "elements/graphics/RulePainters.h"

#include "elements/Painters.h"

namespace kanvix {
namespace {

// Turns the painter so that x runs along the rule, and returns the rectangle in those coordinates.
QRectF Lengthwise(QPainter& painter, const QRectF& r, Qt::Orientation orientation)
{
    if (orientation == Qt::Horizontal)
        return r;
    const QTransform exchangeAxes(0, 1, 1, 0, 0, 0);
    painter.setTransform(exchangeAxes, true);
    return exchangeAxes.mapRect(r);
}

} // namespace

void PaintRule(QPainter& painter, const QRectF& r, Qt::Orientation orientation, const QColor& color,
               float opacity)
{
    const QRectF band = Lengthwise(painter, r, orientation);
    painter.fillRect(band, Qt::white);
    painter.setPen(ObjectPen(color));
    painter.setOpacity(opacity);
    painter.drawLine(QLineF(band.left(), band.center().y(), band.right(), band.center().y()));
}

void PaintSplitter(QPainter& painter, const QRectF& r, Qt::Orientation orientation)
{
    constexpr QPointF kDotPitch(8, 0);
    const QRectF band = Lengthwise(painter, r, orientation);
    painter.setPen(ObjectPen());
    painter.drawLine(band.topLeft(), band.topRight());
    painter.drawLine(band.bottomLeft(), band.bottomRight());
    for (const int dot : {-1, 0, 1})
        painter.drawPoint(band.center() + dot * kDotPitch);
}

} // namespace kanvix
