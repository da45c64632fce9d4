#pragma once

#include <QRectF>

#include <algorithm>

class QPainter;

namespace kanvix {

/// Files may hold any coordinate. Painting and pixel arithmetic work with no more than this.
inline constexpr qreal kMaxCoordinate = 1e6;

/// How far an element may paint beyond its rectangle.
inline constexpr qreal kPaintMargin = 5;

inline QRectF Grown(const QRectF& rect, qreal margin)
{
    return rect.adjusted(-margin, -margin, margin, margin);
}

/// The normalised rectangle with every edge within kMaxCoordinate.
QRectF Bounded(const QRectF& rect);

/// qRound() for values that may lie far outside the range of int.
inline int RoundBounded(qreal value)
{
    constexpr qreal limit = 16 * kMaxCoordinate;
    return qRound(std::clamp(value, -limit, limit));
}

/// The part of the painter's coordinates that can reach the device. Loops over rows or tiles stop at it.
QRectF VisibleArea(const QPainter& painter);

} // namespace kanvix
