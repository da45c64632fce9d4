#include "export/Svg.h"

#include "base/Identity.h"
#include "base/picture/Picture.h"
#include "export/Resolution.h"
#include "model/Caption.h"
#include "model/PagePainter.h"

#include <QBuffer>
#include <QPaintEngine>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSvgGenerator>

namespace kanvix {
namespace {

QString FitForXml(QString text)
{
    static const QRegularExpression forbidden(R"([\x00-\x08\x0b\x0c\x0e-\x1f\x{fffe}\x{ffff}])");
    return text.remove(forbidden);
}

// Stands before the generator, which ignores clips, and hands it only what a clip leaves of each shape.
class ClippingEngine final : public QPaintEngine
{
public:
    explicit ClippingEngine(QSvgGenerator& generator) : QPaintEngine(AllFeatures), m_generator(generator) {}

    bool begin(QPaintDevice*) override { return m_out.begin(&m_generator); }
    bool end() override { return m_out.end(); }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState& state) override
    {
        const DirtyFlags dirty = state.state();
        if (dirty & DirtyTransform)
            m_out.setTransform(state.transform());
        if (dirty & DirtyPen)
            m_out.setPen(state.pen());
        if (dirty & DirtyBrush)
            m_out.setBrush(state.brush());
        if (dirty & DirtyOpacity)
            m_out.setOpacity(state.opacity());
        if (dirty & DirtyClipPath) {
            Clip(state.clipPath(), state.clipOperation());
        } else if (dirty & DirtyClipRegion) {
            QPainterPath path;
            path.addRegion(state.clipRegion());
            Clip(path, state.clipOperation());
        }
    }

    void drawPath(const QPainterPath& path) override { Draw(path, m_out.brush(), m_out.pen()); }

    using QPaintEngine::drawPolygon;
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        QPainterPath path;
        path.setFillRule(mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
        path.addPolygon(QList(points, points + count));
        if (mode != PolylineMode)
            path.closeSubpath();
        Draw(path, mode == PolylineMode ? QBrush() : m_out.brush(), m_out.pen());
    }

    void drawTextItem(const QPointF& position, const QTextItem& item) override
    {
        // The canvas draws fonts at whole pixel sizes, and the painter underlines by itself.
        QFont font = item.font();
        font.setPixelSize(QFontInfo(font).pixelSize());
        font.setUnderline(false);
        font.setStrikeOut(false);
        const QString text = FitForXml(item.text());
        if (IsWhole(QFontMetricsF(font).tightBoundingRect(text).translated(position))) {
            m_out.setFont(font);
            m_out.drawText(position, text);
        } else {
            QPainterPath letters;
            letters.setFillRule(Qt::WindingFill);
            letters.addText(position, font, text);
            FillClipped(letters, m_out.pen().brush());
        }
    }

    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override
    {
        drawImage(target, pixmap.toImage(), source, {});
    }

    void drawImage(const QRectF& target, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags) override
    {
        QImage part = image.copy(source.toRect());
        if (!IsWhole(target)) {
            QImage cut(part.size(), QImage::Format_ARGB32_Premultiplied);
            cut.fill(Qt::transparent);
            QPainter cutter(&cut);
            cutter.scale(cut.width() / target.width(), cut.height() / target.height());
            cutter.translate(-target.topLeft());
            cutter.setClipPath(LocalClip());
            cutter.drawImage(target, part);
            cutter.end();
            part = cut;
        }
        m_out.drawImage(target, part);
    }

private:
    void Clip(const QPainterPath& path, Qt::ClipOperation operation)
    {
        const QPainterPath mapped = m_out.transform().map(path);
        if (operation == Qt::NoClip)
            m_clip.reset();
        else
            m_clip = operation == Qt::IntersectClip && m_clip ? *m_clip & mapped : mapped;
    }

    QPainterPath LocalClip() const { return m_out.transform().inverted().map(*m_clip); }

    bool IsWhole(const QRectF& bounds) const
    {
        return !m_clip || !painter()->hasClipping() || m_clip->contains(m_out.transform().mapRect(bounds));
    }

    void Draw(const QPainterPath& path, const QBrush& brush, const QPen& pen)
    {
        // A change of state starts a new group. Translucent shapes within one would not show through each
        // other.
        if (m_out.opacity() < 1)
            m_out.setTransform(m_out.transform());
        const qreal reach = pen.style() == Qt::NoPen ? 0 : std::max(pen.widthF(), 1.0) / 2;
        if (!IsWhole(Grown(path.boundingRect(), reach))) {
            FillClipped(path, brush);
            if (pen.style() != Qt::NoPen)
                FillClipped(QPainterPathStroker(pen).createStroke(path), pen.brush());
        } else if (brush.style() == Qt::NoBrush) {
            m_out.strokePath(path, pen);
        } else {
            m_out.drawPath(path);
        }
    }

    void FillClipped(const QPainterPath& shape, const QBrush& brush)
    {
        if (brush.style() != Qt::NoBrush)
            m_out.fillPath(shape & LocalClip(), brush);
    }

    QSvgGenerator& m_generator;
    QPainter m_out;
    /// In the coordinates of the device.
    std::optional<QPainterPath> m_clip;
};

class ClippingDevice final : public QPaintDevice
{
public:
    explicit ClippingDevice(QSvgGenerator& generator) : m_size(generator.size()), m_engine(generator) {}

    QPaintEngine* paintEngine() const override { return &m_engine; }

private:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmDpiX:
        case PdmDpiY:
            return CaptionDpi();
        case PdmDevicePixelRatio:
            return 1;
        default:
            return QPaintDevice::metric(metric);
        }
    }

    const QSize m_size;
    mutable ClippingEngine m_engine;
};

// Names the font that stands in for a missing one here, so that a viewer makes the same choice.
void AddFallbackFonts(QByteArray& svg)
{
    const auto attribute = [](const QString& families) {
        return ("font-family=\"" + families + '"').toUtf8();
    };
    QStringList families{g_ObjectFont, QFontInfo(DefaultCaptionFont()).family(), "sans-serif"};
    families.removeDuplicates();
    svg.replace(attribute(g_ObjectFont), attribute(families.join(", ").toHtmlEscaped()));
}

} // namespace

QByteArray RenderSvg(const ObjectList& objects, const QRectF& area, const QString& title)
{
    QBuffer buffer;
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(kUnitsPerInch);
    generator.setSize(area.size().toSize());
    generator.setViewBox(QRectF(QPointF(), area.size()));
    generator.setTitle("?");
    generator.setDescription(QString("Generated with %1").arg(AppTitle()));

    const WaitForPictures decoded;
    ClippingDevice device(generator);
    QPainter painter(&device);
    painter.translate(-area.topLeft());
    RenderObjects(painter, objects);
    painter.end();

    QByteArray svg = buffer.data();
    AddFallbackFonts(svg);
    // Put in afterwards, since only some versions of the generator escape it.
    return svg.replace("<title>?</title>",
                       ("<title>" + FitForXml(title).toHtmlEscaped() + "</title>").toUtf8());
}

} // namespace kanvix
