#pragma once

#include <QIcon>
#include <QImage>
#include <QPainter>

#include <memory>

namespace kanvix {

/// A resource picture, an SVG file or a raster file, drawn as sharply as the painter's zoom and the screen's
/// scale allow. Copies are cheap, and all pictures of one path share what was loaded.
class Picture
{
public:
    Picture() = default;
    /// Null when the path cannot be read or decoded.
    explicit Picture(const QString& path);

    bool IsNull() const { return !m_data; }
    /// The natural size, in page or screen units.
    QSize Size() const;

    /// Stretches the picture over the target. A valid tint replaces black, and leaves white as it is.
    void Draw(QPainter& painter, const QRectF& target, const QColor& tint = {}) const;
    /// Draws at the natural size.
    void Draw(QPainter& painter, const QPointF& topLeft, const QColor& tint = {}) const;

    /// The picture stretched to so many pixels.
    QImage Render(const QSize& pixels) const;
    /// At the natural size for a screen with that device pixel ratio.
    QPixmap Pixmap(qreal devicePixelRatio) const;

    /// A raster picture in shades of grey; a drawing as it is.
    Picture Grayed() const;

private:
    struct Data;

    QImage Cached(const QSize& pixels, const QColor& tint) const;

    std::shared_ptr<Data> m_data;
};

/// Decodes a raster picture, shrunk to fit the size when one is given and it is larger. Null for a picture
/// that is damaged, that would take more than kMaxPictureMegabytes, or that is an SVG document refused by
/// CheckedXml().
QImage ReadImage(QIODevice& device, const QSize& fit = {});
QImage ReadImage(const QString& path, const QSize& fit = {});

/// The icon of a resource picture, sharp on every screen.
QIcon PictureIcon(const QString& resource);

/// The image blended with a colour, its transparency kept.
QImage TintImage(const QImage& image, const QColor& color,
                 QPainter::CompositionMode mode = QPainter::CompositionMode_Screen);
QImage GrayImage(const QImage& image);
/// Shrinks or enlarges smoothly, whatever the image's format.
QImage SmoothScaled(const QImage& image, const QSize& size, Qt::AspectRatioMode mode);

} // namespace kanvix
