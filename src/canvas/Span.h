#pragma once

#include <QRectF>

namespace kanvix {

/// The extent of a rectangle along one axis, so that aligning and snapping are written once for both.
struct Span
{
    Span(const QRectF& rect, Qt::Orientation axis)
        : start(axis == Qt::Horizontal ? rect.x() : rect.y()),
          length(axis == Qt::Horizontal ? rect.width() : rect.height())
    {
    }

    qreal Start() const { return start; }
    qreal Center() const { return start + length / 2; }
    qreal End() const { return start + length; }

    qreal start;
    qreal length;
};

inline QPointF OffsetAlong(Qt::Orientation axis, qreal distance)
{
    return axis == Qt::Horizontal ? QPointF(distance, 0) : QPointF(0, distance);
}

} // namespace kanvix
