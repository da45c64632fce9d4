#pragma once

// Qt's SVG renderer keeps every element of a drawing, inserts gradient stops and matches style rules at a
// cost that grows faster than their number, rasterizes a path whose edges cross many rows slowly, and follows
// references to files. A drawing from outside therefore reaches it only as a clean copy, made in one bounded
// pass: counted, and with everything that names an outside resource left out.

#include "base/Limits.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <memory>
#include <optional>

class QIODevice;
class QSvgRenderer;

namespace kanvix {

/// What one drawing may hold, far above drawings that people make.
inline constexpr int kMaxDrawingNodes = 100'000;
inline constexpr int kMaxDrawingStops = 4'000;
/// Rules of <style> elements, and their rules times the elements they are matched against.
inline constexpr int kMaxDrawingStyleRules = 2'000;
inline constexpr qint64 kMaxDrawingStyleMatches = 10'000'000;
/// Declarations of style attributes.
inline constexpr int kMaxDrawingDeclarations = 500'000;
/// Points of paths, polylines and polygons.
inline constexpr int kMaxDrawingPoints = 500'000;
/// Bytes of the clean copy. The drawing is refused once what the copy holds and waits to write passes it, and
/// no name, value, text or comment of the drawing is read further than that.
inline constexpr qint64 kMaxDrawingBytes = qint64(32) << 20;
/// Characters of texts.
inline constexpr int kMaxDrawingCharacters = 256'000;
/// What filling its paths may cost: for each, how often its edges cross the drawing's height times how much
/// of its width they span, whichever way it is turned. Filling a path of crossing edges that sweeps the
/// drawing once takes some milliseconds at the largest rendering.
inline constexpr double kMaxDrawingSweeps = 100;
/// Pixels on a side of a rendering. Beyond this many, smoothing the outlines of a drawing takes seconds, so a
/// rendering is enlarged instead.
inline constexpr int kMaxDrawnSide = 16384;

/// Whether the device holds an SVG document, plain or compressed, by its content.
bool IsDrawing(QIODevice& device);

/// The natural size of the SVG document, read no further than its root element, and no further than so many
/// bytes of its text. Empty where it is refused, or where its root lies further, which `further` then tells.
QSize DrawingSize(QIODevice& device, qint64 reach = kMaxEntryBytes, bool* further = nullptr);

/// The document as Qt's renderer is to get it, read from where the device stands: every element counted
/// within the bounds, and with no comment, processing instruction, foreign element or attribute, and no
/// reference but to elements that it names and to pictures it holds in data: addresses that PictureDecoder
/// decodes within kMaxPictureMegabytes together. None where it is refused.
std::optional<QByteArray> CleanDrawing(QIODevice& device);

/// The drawing of the clean copy of the document; null where it is refused or draws nothing.
std::unique_ptr<QSvgRenderer> ReadDrawing(QIODevice& device);
std::unique_ptr<QSvgRenderer> ReadDrawing(const QString& path);

/// The drawing stretched over an image of so many pixels; null where the image cannot be had.
QImage RenderDrawing(QSvgRenderer& drawing, const QSize& pixels);

/// The most that reading a drawing and rendering it at so many pixels takes: its copy, what Qt keeps of it,
/// the rendering and the copy that is kept of that.
qint64 DrawingCost(const QSize& pixels);

} // namespace kanvix
