#pragma once

// How form controls show their state.

#include <QPainter>

namespace kanvix {

/// The outline pen: light blue in focus, grey when disabled, else black.
const QPen& FramePen(int state);

/// Outlines r, and leaves the painter with the pen for the text inside: the colour, or grey when disabled.
void PaintFrame(QPainter& painter, const QRectF& r, int state, const QColor& textColor);

/// PaintFrame() around a fill, to which alone the opacity applies.
void PaintField(QPainter& painter, const QRectF& r, int state, const QColor& textColor, const QColor& fill,
                float opacity);

/// A triangle in the colour of the pen. It points down for a positive half size and up for a negative one.
void PaintArrowhead(QPainter& painter, const QPointF& center, qreal halfSize);

} // namespace kanvix
