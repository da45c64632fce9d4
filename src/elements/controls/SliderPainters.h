#pragma once

// The sliders of ScrollH and ScrollV. They may leave the painter changed.

#include <QPainter>

namespace kanvix {

/// A groove with a triangular marker, in grey unless enabled.
void PaintSlider(QPainter& painter, const QRectF& r, float position, Qt::Orientation orientation,
                 bool enabled);
/// A loudspeaker, and right of it a groove with a round knob.
void PaintVolumeSlider(QPainter& painter, const QRectF& r, float position);

} // namespace kanvix
