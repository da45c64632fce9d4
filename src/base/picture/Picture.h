#pragma once

#include <QIcon>
#include <QImage>
#include <QPainter>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

namespace kanvix {

/// A resource picture, an SVG file or a raster file, drawn as sharply as the painter's zoom and the screen's
/// scale allow. Copies are cheap, and all pictures of one path share what was loaded.
///
/// A file is read no further than its head at first (kPictureHeadBytes), for its format and size. It is
/// decoded or rendered at the sizes it is drawn, by a helper process within a budget (PictureHelpers), into
/// renderings that PictureStore holds; until one is ready Draw() draws nothing, and
/// PictureStore::signal_Ready() tells when to draw again. A picture whose size lies past its head has an
/// empty Size() until then. A vector device gets an SVG file's drawing itself where a helper has drawn it
/// into such outputs within its budget, and otherwise its rendering. Pictures may be used on any thread.
class Picture
{
public:
    Picture() = default;
    /// Null when the path cannot be read or its picture would not decode within kMaxPictureMegabytes.
    explicit Picture(const QString& path);

    /// Also once a decode has failed.
    bool IsNull() const;
    /// The natural size, in page or screen units.
    QSize Size() const;

    /// Stretches the picture over the target. A valid tint replaces black, and leaves white as it is. False
    /// where nothing was drawn: a null picture, or one that is still being decoded.
    bool Draw(QPainter& painter, const QRectF& target, const QColor& tint = {}) const;
    /// Draws at the natural size.
    bool Draw(QPainter& painter, const QPointF& topLeft, const QColor& tint = {}) const;

    /// The picture stretched to so many pixels, decoded first where it has to be.
    QImage Render(const QSize& pixels, std::stop_token stop = {}) const;
    /// At the natural size for a screen with that device pixel ratio.
    QPixmap Pixmap(qreal devicePixelRatio) const;

    /// A raster picture in shades of grey, and so is a drawing stored under the name of a raster file; a
    /// drawing as it is.
    Picture Grayed() const;

    /// Stops the decodes of a file's picture and lets its renderings go, for a picture that is no longer
    /// shown: it is decoded again when it is drawn again. Where they are kept, for a picture that may soon
    /// show again, only the decodes stop.
    void StopDecoding(bool keepRenderings = false) const;

    /// Takes the natural size that a picture of a file of the same bytes has learned, where this one's head
    /// does not tell it: a copy of a checked file then need not be decoded to be sized.
    void LearnSizeOf(const Picture& sameBytes);

private:
    struct Data;

    QImage Cached(const QSize& pixels, const QColor& tint) const;
    QImage CachedTint(const QImage& image, const QColor& tint) const;
    static QImage CachedDerived(std::pair<quint64, QRgb> source, const QSize& pixels,
                                const std::function<QImage()>& make);
    /// The rendering of a file at the pixels; without waiting, whatever rendering is held meanwhile, or null.
    QImage FileRendering(const QSize& pixels, bool wait, std::stop_token stop = {}) const;
    /// Of a drawing, whether it goes to a vector device as vectors, checked now while pictures are waited
    /// for; none while the check is queued. Where it does not, the check queues the rendering at the
    /// fallback's pixels.
    std::optional<bool> DrawsAsVectors(const QSize& fallback) const;

    std::shared_ptr<Data> m_data;
};

/// While one lives, the pictures drawn on its thread are decoded before Draw() returns, at the size drawn:
/// exports and printing show every picture.
class WaitForPictures
{
public:
    WaitForPictures();
    ~WaitForPictures();
    WaitForPictures(const WaitForPictures&) = delete;
    WaitForPictures& operator=(const WaitForPictures&) = delete;
};

/// While one lives, the pictures drawn on its thread wait for nothing, even under a WaitForPictures: each
/// asks for its decode at the size drawn. What an output paints first, to have its pictures decoded while the
/// window answers.
class QueuePictures
{
public:
    QueuePictures();
    ~QueuePictures();
    QueuePictures(const QueuePictures&) = delete;
    QueuePictures& operator=(const QueuePictures&) = delete;

private:
    int m_waits;
};

/// Decodes a picture in a helper, shrunk to fit the size when one is given and it is larger. Null for a
/// picture that is damaged, that would take more than kMaxPictureMegabytes or more than a helper's budget, or
/// that is an SVG document that CleanDrawing() refuses, for a device that cannot seek, and once stopped.
QImage ReadImage(QIODevice& device, const QSize& fit = {}, std::stop_token stop = {});
QImage ReadImage(const QString& path, const QSize& fit = {}, std::stop_token stop = {});
/// Whether the file holds a picture that decodes within kMaxPictureMegabytes, at least at a smaller size. It
/// decodes a small rendering to be sure.
bool CanDecodePicture(const QString& path, std::stop_token stop = {});
/// What the user is told of a picture that does not decode.
QString CannotDecodeMessage();

/// The icon of a resource picture, sharp on every screen.
QIcon PictureIcon(const QString& resource);

/// The image blended with a colour, its transparency kept.
QImage TintImage(const QImage& image, const QColor& color,
                 QPainter::CompositionMode mode = QPainter::CompositionMode_Screen);
QImage GrayImage(const QImage& image);
/// Shrinks or enlarges smoothly, whatever the image's format.
QImage SmoothScaled(const QImage& image, const QSize& size, Qt::AspectRatioMode mode);

} // namespace kanvix
