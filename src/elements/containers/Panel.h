#pragma once

// Drawing that the containers share.

#include <QPainter>

namespace kanvix {

/// The colour with a stored opacity, which may hold anything, as its alpha.
QColor WithOpacity(QColor color, float opacity);

/// Fills r and outlines it with the painter's pen.
void PaintPanel(QPainter& painter, const QRectF& r, const QColor& fill);
/// A vertical scroll bar inside the right edge of the panel.
void PaintPanelScrollbar(QPainter& painter, const QRectF& panel, float position);
/// The grip in the bottom-right corner of a window.
void PaintSizeGrip(QPainter& painter, const QRectF& window);

} // namespace kanvix
