#pragma once

// What RuleH and RuleV share. Both functions change the painter.

#include <QPainter>

namespace kanvix {

/// A line along the middle of a white band.
void PaintRule(QPainter& painter, const QRectF& r, Qt::Orientation orientation, const QColor& color,
               float opacity);
/// The two long edges, and a grip of three dots between them.
void PaintSplitter(QPainter& painter, const QRectF& r, Qt::Orientation orientation);

} // namespace kanvix
