#pragma once

// What a drawing costs in a vector output is not what its render costs: Qt's PDF engine writes one shading
// for each period of a repeating gradient, and the SVG generator holds a long path's text whole. A helper
// therefore draws a drawing into each kind of vector output, within its budget, before the window does.

#include "base/picture/PictureHelper.h"

class QIODevice;
class QSvgRenderer;

namespace kanvix {

/// Bytes that one drawing may add to a PDF page, a print or an SVG file.
inline constexpr qint64 kMaxDrawingOutputBytes = qint64(16) << 20;

/// What a check asks to be rendered at: its answer's image, made only where the check passed, says so.
inline constexpr QSize kVectorCheckPixels(1, 1);

/// Whether the drawing goes into a PDF and into an SVG file within kMaxDrawingOutputBytes each.
bool DrawsWithinVectorOutputs(QSvgRenderer& drawing);

/// The answer to a request of the kind Vectors: the drawing's size, and its rendering at kVectorCheckPixels
/// where it went into the vector outputs within their bound.
PictureAnswer AnswerVectorCheck(QIODevice& device, const PictureRequest& request);

/// What the check may take besides what a helper holds idle: the drawing, and each output as it is made.
qint64 VectorCheckCost();

} // namespace kanvix
