#pragma once

// Drawing that the containers share.

#include <QPainter>

namespace kanvix {

/// Fills r and outlines it with the painter's pen.
void PaintPanel(QPainter& painter, const QRectF& r, const QColor& fill);
/// A vertical scroll bar inside the right edge of the panel.
void PaintPanelScrollbar(QPainter& painter, const QRectF& panel, float position);
/// The grip in the bottom-right corner of a window.
void PaintSizeGrip(QPainter& painter, const QRectF& window);

} // namespace kanvix
