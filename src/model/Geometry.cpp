#include "model/Geometry.h"

#include <QPainter>

namespace kanvix {

QRectF Bounded(const QRectF& rect)
{
    const QRectF r = rect.normalized();
    if (std::max({-r.left(), -r.top(), r.right(), r.bottom()}) <= kMaxCoordinate)
        return r;
    const auto bound = [](qreal value) { return std::clamp(value, -kMaxCoordinate, kMaxCoordinate); };
    return {QPointF(bound(r.left()), bound(r.top())), QPointF(bound(r.right()), bound(r.bottom()))};
}

QRectF VisibleArea(const QPainter& painter)
{
    const QRectF device = painter.transform().inverted().mapRect(QRectF(painter.window()));
    return painter.hasClipping() ? device & painter.clipBoundingRect() : device;
}

} // namespace kanvix
