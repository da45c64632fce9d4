#include "base/picture/Drawing.h"

#include "base/CheckedXml.h"
#include "base/GunzipDevice.h"
#include "base/Limits.h"
#include "base/SafeXml.h"
#include "base/picture/DrawingOutline.h"
#include "base/picture/PictureDecoder.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>

namespace kanvix {

using namespace Qt::StringLiterals;

namespace {

const QString kSvgSpace = u"http://www.w3.org/2000/svg"_s;
const QString kLinkSpace = u"http://www.w3.org/1999/xlink"_s;
const QString kXmlSpace = u"http://www.w3.org/XML/1998/namespace"_s;

// Elements that name an outside resource or hold what is not a drawing; their content goes with them.
const QSet<QString> kDropped = {u"animation"_s,     u"audio"_s,   u"feImage"_s, u"font-face-uri"_s,
                                u"foreignObject"_s, u"handler"_s, u"iframe"_s,  u"listener"_s,
                                u"prefetch"_s,      u"script"_s,  u"video"_s};
// Elements whose characters Qt draws.
const QSet<QString> kTexts = {u"text"_s, u"textArea"_s, u"tspan"_s, u"tbreak"_s};

// What a drawing's reader may hold of one name, value, text or comment: no more than its copy may.
const XmlBounds kDrawingBounds{.tokenBytes = kMaxDrawingBytes, .comments = true};

// The SVG document, plain and checked as it is read, and no larger than an archive's entry may be. Qt would
// inflate a compressed one whole.
std::unique_ptr<CheckedXmlDevice> SvgDocument(QIODevice& device, qint64 reach = kMaxEntryBytes)
{
    if (!device.peek(2).startsWith("\x1f\x8b"))
        return std::make_unique<CheckedXmlDevice>(device, reach, kDrawingBounds);
    auto* inflated = new GunzipDevice(device);
    auto document = std::make_unique<CheckedXmlDevice>(*inflated, reach, kDrawingBounds);
    inflated->setParent(document.get());
    return document;
}

// The size that the drawing's own units span, for measuring its paths against.
std::pair<double, double> UnitsOf(const QXmlStreamAttributes& root)
{
    Numbers box(root.value(u"viewBox"_s));
    std::optional<double> numbers[4];
    for (auto& number : numbers)
        number = box.Next();
    if (numbers[3] && *numbers[2] > 0 && *numbers[3] > 0)
        return {*numbers[2], *numbers[3]};
    const auto side = [&](const QString& name) {
        const std::optional<double> value = Numbers(root.value(name)).Next();
        return value && *value > 0 ? *value : 1.0;
    };
    return {side(u"width"_s), side(u"height"_s)};
}

// Whether a style names anything outside the drawing: a url() of no id, or an imported sheet.
bool ReachesOutside(QStringView style)
{
    if (style.contains(u"@import", Qt::CaseInsensitive))
        return true;
    for (qsizetype at = 0; (at = style.indexOf(u"url(", at, Qt::CaseInsensitive)) >= 0;) {
        at += 4;
        while (at < style.size() && (style[at].isSpace() || style[at] == '\'' || style[at] == '"'))
            ++at;
        if (at >= style.size() || style[at] != '#')
            return true;
    }
    return false;
}

// The declarations of a style attribute that name nothing outside the drawing.
QString OwnDeclarations(QStringView style)
{
    QStringList kept;
    for (const QStringView declaration : style.split(';')) {
        if (!ReachesOutside(declaration))
            kept += declaration.toString();
    }
    return kept.join(';');
}

// Makes the clean copy as the document is read.
class Cleaner
{
public:
    explicit Cleaner(QIODevice& document) : m_xml(document, kMaxXmlDepth, kDrawingBounds), m_writer(&m_copy)
    {
    }

    std::optional<QByteArray> Clean()
    {
        while (m_xml.ReadNext() != QXmlStreamReader::Invalid && !m_xml.AtEnd()) {
            const QXmlStreamReader& reader = m_xml.Reader();
            if (reader.isStartElement())
                Start();
            else if (reader.isEndElement())
                End();
            else if (reader.isCharacters())
                Characters();
            if (m_refused || !Holds(0))
                return std::nullopt;
        }
        if (m_xml.Reader().hasError() || m_nodes == 0)
            return std::nullopt;
        double sweeps = m_sweeps;
        for (const Link& link : m_links) {
            const auto named = m_sweepsOf.constFind(link.id);
            if (named == m_sweepsOf.cend())
                std::fill(m_copy.begin() + link.from, m_copy.begin() + link.to, ' ');
            else if (link.stretch)
                sweeps += *named * *link.stretch * *link.stretch;
        }
        if (!(sweeps <= kMaxDrawingSweeps) || m_rules * m_nodes > kMaxDrawingStyleMatches)
            return std::nullopt;
        return m_copy;
    }

private:
    struct Open
    {
        double stretch = 1;
        double sweeps = 0;
        QString id;
        bool text = false;
        bool style = false;
    };

    // A reference to an element by its name, kept in the copy from one byte to another until the drawing
    // has shown whether it names one: a drawing may refer to what comes later.
    struct Link
    {
        QString id;
        qsizetype from = 0, to = 0;
        // How much a use stretches what it refers to; none for another element.
        std::optional<double> stretch;
    };

    void Start()
    {
        const QXmlStreamReader& reader = m_xml.Reader();
        const QString name = reader.name().toString();
        const bool svg = reader.namespaceUri().isEmpty() || reader.namespaceUri() == kSvgSpace;
        if (m_open.empty() && (name != u"svg" || !svg)) {
            m_refused = true;
            return;
        }
        if (!svg || kDropped.contains(name)) {
            m_xml.SkipCurrentElement();
            return;
        }
        if (++m_nodes > kMaxDrawingNodes || (name == u"stop" && ++m_stops > kMaxDrawingStops)) {
            m_refused = true;
            return;
        }
        const QXmlStreamAttributes attributes = reader.attributes();
        if (m_open.empty()) {
            std::tie(m_width, m_height) = UnitsOf(attributes);
            m_writer.writeStartDocument();
            m_writer.writeDefaultNamespace(kSvgSpace);
            m_writer.writeNamespace(kLinkSpace, u"xlink"_s);
        }
        Open open;
        open.stretch = m_open.empty() ? 1.0 : m_open.back().stretch;
        open.text = kTexts.contains(name) || (!m_open.empty() && m_open.back().text);
        open.style = name == u"style";
        m_writer.writeStartElement(kSvgSpace, name);
        for (const QXmlStreamAttribute& attribute : attributes) {
            if (!Attribute(name, attribute, open))
                return;
        }
        open.sweeps *= open.stretch * open.stretch;
        m_open.push_back(std::move(open));
    }

    // Writes what may stay of the attribute, and counts it; false where the drawing is refused.
    bool Attribute(const QString& element, const QXmlStreamAttribute& attribute, Open& open)
    {
        const QStringView space = attribute.namespaceUri(), name = attribute.name(),
                          value = attribute.value();
        const bool plain = space.isEmpty();
        if (space == kXmlSpace && name == u"space") {
            m_writer.writeAttribute(kXmlSpace, name.toString(), value.toString());
            return true;
        }
        if ((plain || space == kLinkSpace) && name == u"href") {
            const std::optional<QString> kept = Reference(element, value.trimmed());
            if (!kept)
                return true;
            if (!Holds(kept->size()))
                return Refuse();
            const qsizetype from = m_copy.size();
            m_writer.writeAttribute(kLinkSpace, u"href"_s, *kept);
            if (kept->startsWith('#'))
                m_links.append({kept->sliced(1), from, m_copy.size(),
                                element == u"use" ? std::optional(open.stretch) : std::nullopt});
            return true;
        }
        if (!plain)
            return true;
        if (!Holds(value.size()))
            return Refuse();
        if (name == u"style" && (m_declarations += value.count(':')) > kMaxDrawingDeclarations)
            return Refuse();
        if (name == u"id")
            open.id = value.toString();
        if (name == u"transform")
            open.stretch *= Stretch(value);
        if ((name == u"d" && element == u"path")
            || (name == u"points" && (element == u"polyline" || element == u"polygon"))) {
            const Outline outline = name == u"d" ? PathOutline(value) : PointsOutline(value);
            if ((m_points += outline.points) > kMaxDrawingPoints)
                return Refuse();
            // Stretched once the element's own transform is known: attributes come in any order.
            open.sweeps += outline.Sweeps(m_width, m_height);
        }
        // A value that names an outside resource paints nothing.
        m_writer.writeAttribute(name.toString(), !ReachesOutside(value) ? value.toString()
                                                 : name == u"style"     ? OwnDeclarations(value)
                                                                        : u"none"_s);
        return true;
    }

    // The reference as the copy keeps it: to an element of the drawing, or to a picture it holds. Qt's
    // renderer takes what an image refers to for a picture, and any other address but data: for a file.
    std::optional<QString> Reference(const QString& element, QStringView value)
    {
        if (element != u"image")
            return value.startsWith('#') ? std::optional(value.toString()) : std::nullopt;
        if (!value.startsWith(u"data:", Qt::CaseInsensitive))
            return std::nullopt;
        const qsizetype comma = value.indexOf(',');
        if (comma < 0 || !value.first(comma).endsWith(u";base64", Qt::CaseInsensitive))
            return std::nullopt;
        QByteArray bytes = QByteArray::fromBase64(value.sliced(comma + 1).toLatin1());
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        const std::optional<PictureDecoder> decoder = PictureDecoder::Read(buffer);
        // The pictures share what the copy may take, each decoded whole.
        if (!decoder || !decoder->Fits() || (m_pictureBytes += decoder->Cost()) > kMaxDrawingBytes)
            return std::nullopt;
        const QImage image = decoder->Decode(buffer);
        if (image.isNull())
            return std::nullopt;
        // Qt would decode the picture again by its own readers, which nothing bounds.
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        QImageWriter writer(&png, "png");
        writer.setQuality(90);
        if (!writer.write(image))
            return std::nullopt;
        return "data:image/png;base64," + QString::fromLatin1(png.data().toBase64());
    }

    // Whether the copy holds so many bytes more within its bound, besides the style sheet that it waits to
    // write: each character takes a byte of it at least.
    bool Holds(qsizetype more) const { return m_copy.size() + m_style.size() + more <= kMaxDrawingBytes; }

    bool Refuse()
    {
        m_refused = true;
        return false;
    }

    void End()
    {
        if (m_open.empty())
            return;
        Open open = std::move(m_open.back());
        m_open.pop_back();
        if (open.style) {
            m_rules += m_style.count('{');
            if (m_rules > kMaxDrawingStyleRules) {
                m_refused = true;
                return;
            }
            if (!ReachesOutside(m_style))
                m_writer.writeCharacters(m_style);
            m_style.clear();
        }
        if (!open.id.isEmpty())
            m_sweepsOf.insert(open.id, open.sweeps);
        (m_open.empty() ? m_sweeps : m_open.back().sweeps) += open.sweeps;
        m_writer.writeEndElement();
    }

    void Characters()
    {
        if (m_open.empty())
            return;
        const QStringView text = m_xml.Reader().text();
        if (m_open.back().style) {
            if (!Holds(text.size()))
                m_refused = true;
            else
                m_style += text;
        } else if (m_open.back().text) {
            if ((m_characters += text.size()) > kMaxDrawingCharacters)
                m_refused = true;
            m_writer.writeCharacters(text.toString());
        }
    }

    SafeXml m_xml;
    QByteArray m_copy;
    QXmlStreamWriter m_writer;
    std::vector<Open> m_open;
    QString m_style;
    QHash<QString, double> m_sweepsOf;
    QList<Link> m_links;
    double m_width = 1, m_height = 1;
    double m_sweeps = 0;
    qint64 m_nodes = 0, m_stops = 0, m_rules = 0, m_declarations = 0, m_points = 0, m_characters = 0;
    qint64 m_pictureBytes = 0;
    bool m_refused = false;
};

} // namespace

bool IsDrawing(QIODevice& device)
{
    // Asking every image plugin costs a small picture more reads and seeks than its header does.
    if (PictureDecoder::SignatureOf(device.peek(8)) != PictureDecoder::Signature::Other)
        return false;
    QImageReader reader(&device);
    reader.setDecideFormatFromContent(true);
    return reader.format().startsWith("svg");
}

QSize DrawingSize(QIODevice& device, qint64 reach, bool* further)
{
    const std::unique_ptr<CheckedXmlDevice> document = SvgDocument(device, reach);
    SafeXml xml(*document, kMaxXmlDepth, kDrawingBounds);
    const bool rooted = xml.ReadNextStartElement();
    if (further)
        *further = !rooted && document->OnlyBeyond();
    if (!rooted || xml.Reader().name() != u"svg")
        return {};
    // Qt's renderer takes its size from these alone.
    QByteArray root;
    QXmlStreamWriter writer(&root);
    writer.writeStartElement(kSvgSpace, u"svg"_s);
    writer.writeDefaultNamespace(kSvgSpace);
    const QXmlStreamAttributes attributes = xml.Reader().attributes();
    for (const QString& name : {u"width"_s, u"height"_s, u"viewBox"_s}) {
        if (attributes.hasAttribute(name))
            writer.writeAttribute(name, attributes.value(name).toString());
    }
    writer.writeEndElement();
    const QSvgRenderer drawing(root);
    return drawing.isValid() ? drawing.defaultSize() : QSize();
}

std::optional<QByteArray> CleanDrawing(QIODevice& device)
{
    const std::unique_ptr<CheckedXmlDevice> document = SvgDocument(device);
    std::optional<QByteArray> copy = Cleaner(*document).Clean();
    return document->Refused() ? std::nullopt : copy;
}

std::unique_ptr<QSvgRenderer> ReadDrawing(QIODevice& device)
{
    const std::optional<QByteArray> copy = CleanDrawing(device);
    if (!copy)
        return nullptr;
    auto drawing = std::make_unique<QSvgRenderer>(*copy);
    if (!drawing->isValid() || drawing->defaultSize().isEmpty())
        return nullptr;
    return drawing;
}

std::unique_ptr<QSvgRenderer> ReadDrawing(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? ReadDrawing(file) : nullptr;
}

QImage RenderDrawing(QSvgRenderer& drawing, const QSize& pixels)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (!image.isNull()) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        drawing.render(&painter);
    }
    return image;
}

qint64 DrawingCost(const QSize& pixels)
{
    // Any area past 2^40 pixels costs far past every bound; so the multiples stay in range.
    return 3 * kMaxDrawingBytes + 2 * std::min(qint64(pixels.width()) * pixels.height(), qint64(1) << 40) * 4;
}

} // namespace kanvix
