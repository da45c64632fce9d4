#include "base/picture/Drawing.h"

#include "base/picture/Picture.h"
#include "support/HostileDrawings.h"
#include "support/Support.h"

#include <QBuffer>
#include <QDir>
#include <QPicture>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <sys/inotify.h>
#include <unistd.h>

namespace kanvix::test {
namespace {

using namespace Qt::StringLiterals;

const QByteArray kHead = "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
                         "width='10' height='10'>";

std::optional<QByteArray> Cleaned(const QByteArray& drawing)
{
    QBuffer buffer;
    buffer.setData(drawing);
    buffer.open(QIODevice::ReadOnly);
    return CleanDrawing(buffer);
}

// The colour in the middle of the drawing, read as a page reads it; transparent where it is refused.
QRgb Middle(const QByteArray& drawing)
{
    QBuffer buffer;
    buffer.setData(drawing);
    buffer.open(QIODevice::ReadOnly);
    const std::unique_ptr<QSvgRenderer> read = ReadDrawing(buffer);
    return read ? RenderDrawing(*read, {10, 10}).pixel(5, 5) : qRgba(0, 0, 0, 0);
}

// The drawing of the unit so many times between the head and the tail, made as it is read, which tells how
// far it has been read.
class RepeatingDevice : public QIODevice
{
public:
    RepeatingDevice(const QByteArray& head, const QByteArray& unit, qint64 count, const QByteArray& tail)
        : m_head(head), m_units(unit.repeated(std::max<qsizetype>(1, (64 << 10) / unit.size()))),
          m_unit(unit.size()), m_body(unit.size() * count), m_tail(tail)
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    qint64 Read() const { return m_at; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        qint64 given = 0;
        while (given < maxSize) {
            QByteArrayView from;
            if (m_at < m_head.size())
                from = QByteArrayView(m_head).sliced(m_at);
            else if (const qint64 in = m_at - m_head.size(); in < m_body)
                from = QByteArrayView(m_units)
                           .sliced(in % m_unit)
                           .first(std::min<qint64>(m_units.size() - in % m_unit, m_body - in));
            else if (in - m_body < m_tail.size())
                from = QByteArrayView(m_tail).sliced(in - m_body);
            else
                break;
            const qint64 size = std::min<qint64>(from.size(), maxSize - given);
            std::memcpy(data + given, from.data(), size_t(size));
            given += size;
            m_at += size;
        }
        return given;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const QByteArray m_head, m_units;
    const qint64 m_unit, m_body;
    const QByteArray m_tail;
    qint64 m_at = 0;
};

// The references that the clean copy of the drawing keeps, in order, or "refused".
QStringList KeptReferences(const QByteArray& drawing)
{
    const std::optional<QByteArray> copy = Cleaned(drawing);
    if (!copy)
        return {u"refused"_s};
    QStringList kept;
    QXmlStreamReader reader(*copy);
    while (reader.readNext() != QXmlStreamReader::Invalid && !reader.atEnd()) {
        for (const QXmlStreamAttribute& attribute : reader.attributes()) {
            if (attribute.name() == u"href")
                kept += attribute.value().toString();
        }
    }
    EXPECT_FALSE(reader.hasError()) << copy->constData();
    return kept;
}

// Tells whether anything opened a file in the folder since it was made.
class OpenWatch
{
public:
    explicit OpenWatch(const QString& folder) : m_fd(inotify_init1(IN_NONBLOCK))
    {
        inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_OPEN | IN_ACCESS);
    }
    ~OpenWatch() { close(m_fd); }
    bool Opened() const
    {
        alignas(inotify_event) char events[4096];
        return read(m_fd, events, sizeof events) > 0;
    }

private:
    int m_fd;
};

} // namespace

TEST(Drawing, ReachesNothingOutsideItsOwnText)
{
    const QString folder = TempPath("outside/");
    QDir().mkpath(folder);
    // Whatever is reached paints the middle red.
    const QString png = MakeFile("outside/red.png", PngBytes(Qt::red, {10, 10}));
    const QString svg = MakeFile("outside/red.svg", kHead
                                                        + "<linearGradient id='g'><stop stop-color='red'/>"
                                                          "</linearGradient><rect id='r' width='10' "
                                                          "height='10' fill='red'/></svg>");
    const QString css = MakeFile("outside/red.css", "rect { fill: red }");
    const QByteArray pngAt = png.toUtf8(), svgAt = svg.toUtf8(), cssAt = css.toUtf8();
    const QByteArray cover = "<rect width='10' height='10' fill='lime'/>";
    // Qt's renderer would open a path that begins with "#" from the working folder, through a folder of
    // that name.
    const QString working = QDir::currentPath();
    QDir().mkpath(TempPath("run/#"));
    QDir::setCurrent(TempPath("run"));
    const QByteArray hashPath = "#/../../outside/red.png";
    const struct
    {
        const char* name;
        QByteArray drawing;
    } rows[] = {
        {"a picture at a path", cover + "<image width='10' height='10' xlink:href='" + pngAt + "'/>"},
        {"a picture at a plain href", cover + "<image width='10' height='10' href='" + pngAt + "'/>"},
        {"a picture at a file: address",
         cover + "<image width='10' height='10' xlink:href='file://" + pngAt + "'/>"},
        {"a picture at a relative path",
         cover + "<image width='10' height='10' xlink:href='../outside/red.png'/>"},
        {"a picture at a path that begins with #",
         cover + "<image width='10' height='10' xlink:href='" + hashPath + "'/>"},
        {"a picture at a path that an element is named", "<g id='" + hashPath.mid(1) + "'/>" + cover
                                                             + "<image width='10' height='10' xlink:href='"
                                                             + hashPath + "'/>"},
        {"a picture at a web address",
         cover + "<image width='10' height='10' xlink:href='http://127.0.0.1:9/red.png'/>"},
        {"a drawing held as a data: address",
         cover + "<image width='10' height='10' xlink:href='data:image/svg+xml;base64,"
             + (kHead + "<rect width='10' height='10' fill='red'/></svg>").toBase64() + "'/>"},
        {"an element of another file", cover + "<use xlink:href='" + svgAt + "#r'/>"},
        {"a gradient of another file", cover + "<rect width='10' height='10' fill='url(" + svgAt + "#g)'/>"},
        {"a gradient of another file in a style attribute",
         cover + "<rect width='10' height='10' style='fill:none;stroke:url(file://" + svgAt
             + "#g);stroke-width:20'/>"},
        {"a gradient of another file in a style sheet",
         "<style>rect { fill: url(" + svgAt + "#g) }</style>" + cover},
        {"an imported style sheet", "<style>@import url(" + cssAt + ");</style>" + cover},
        {"a style sheet of a processing instruction", cover},
        {"a filter's picture", "<filter id='f'><feImage xlink:href='" + pngAt + "'/></filter>" + cover},
        {"a foreign object",
         cover + "<foreignObject width='10' height='10'><img src='" + pngAt + "'/></foreignObject>"},
        {"a script", cover + "<script xlink:href='" + pngAt + "'/>"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const OpenWatch watch(folder);
        QByteArray drawing = kHead + row.drawing + "</svg>";
        if (QByteArrayView(row.name).startsWith("a style sheet of"))
            drawing.prepend("<?xml version='1.0'?><?xml-stylesheet type=\"text/css\" href=\"" + cssAt
                            + "\"?>");
        EXPECT_EQ(Middle(drawing), qRgb(0, 255, 0));
        const QString file = MakeFile("drawing.svg", drawing);
        QImage image = Picture(file).Render({10, 10});
        EXPECT_EQ(image.pixel(5, 5), qRgb(0, 255, 0));
        EXPECT_FALSE(watch.Opened());
    }
    QDir::setCurrent(working);
}

TEST(Drawing, KeepsItsOwnReferencesAndThePicturesItHolds)
{
    const struct
    {
        const char* name;
        QByteArray drawing;
        QRgb middle;
    } rows[] = {
        {"an element it uses",
         "<defs><rect id='r' width='10' height='10' fill='blue'/></defs><use xlink:href='#r'/>",
         qRgb(0, 0, 255)},
        {"an element it uses before it defines it",
         "<use xlink:href='#r'/><defs><rect id='r' width='10' height='10' fill='blue'/></defs>",
         qRgb(0, 0, 255)},
        {"its gradient",
         "<linearGradient id='g'><stop stop-color='blue'/></linearGradient>"
         "<rect width='10' height='10' style='fill:url(#g)'/>",
         qRgb(0, 0, 255)},
        {"its style sheet",
         "<style><![CDATA[.c { fill: blue }]]></style><rect class='c' width='10' height='10'/>",
         qRgb(0, 0, 255)},
        {"a picture it holds",
         "<image width='10' height='10' xlink:href='data:image/png;base64,"
             + PngBytes(Qt::blue, {4, 4}).toBase64() + "'/>",
         qRgb(0, 0, 255)},
        {"a picture it holds that claims too much",
         "<rect width='10' height='10' fill='lime'/><image width='10' height='10' "
         "xlink:href='data:image/png;base64,"
             + RgbPngBytes(Qt::blue, {3000, 3000}).toBase64() + "'/>",
         qRgb(0, 255, 0)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Middle(kHead + row.drawing + "</svg>"), row.middle);
    }
}

TEST(Drawing, KeepsOnlyReferencesThatNameItsElements)
{
    const struct
    {
        const char* name;
        QByteArray drawing;
        QStringList kept;
    } rows[] = {
        {"an element named before its use", "<rect id='r'/><use xlink:href='#r'/>", {"#r"}},
        {"an element named after its use", "<use xlink:href=' #r'/><rect id='r'/>", {"#r"}},
        {"a gradient named after the one that takes its stops",
         "<linearGradient id='a' xlink:href='#b'/><linearGradient id='b'/>",
         {"#b"}},
        {"a name that no element has", "<use xlink:href='#q'/><rect id='r'/>", {}},
        {"names that no element has, between names that one has",
         "<use href='#q'/><use href='#r'/><use href='#s'/><rect id='r'/><use href='#r '/>",
         {"#r", "#r"}},
        {"a path that begins with #", "<use xlink:href='#/../../outside/v.png'/>", {}},
        {"a lone #", "<use xlink:href='#'/><rect id=''/>", {}},
        {"a name that only a left-out element has", "<use xlink:href='#s'/><script id='s'/>", {}},
        {"a name that only a foreign element has", "<use xlink:href='#f'/><x:f xmlns:x='urn:x' id='f'/>", {}},
        {"a name within a left-out element",
         "<use xlink:href='#t'/><foreignObject><g id='t'/></foreignObject>",
         {}},
        {"a picture that names an element", "<rect id='r'/><image xlink:href='#r'/>", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(KeptReferences(kHead + row.drawing + "</svg>"), row.kept);
    }
}

TEST(Drawing, IsRefusedPastEachBound)
{
    const auto repeated = [](const QByteArray& head, const QByteArray& unit, qint64 count,
                             const QByteArray& tail) {
        return kHead + head + unit.repeated(count) + tail + "</svg>";
    };
    const auto rects = [&](qint64 count) { return repeated({}, "<rect width='1' height='1'/>", count, {}); };
    const auto stops = [&](qint64 count) {
        return repeated("<linearGradient id='g'>", "<stop offset='0.5'/>", count, "</linearGradient>");
    };
    const auto rules = [&](qint64 count, qint64 elements) {
        return repeated("<style>", ".c{fill:red}", count,
                        "</style>" + QByteArray("<rect/>").repeated(elements));
    };
    const auto declarations = [&](qint64 count) {
        return repeated("<rect style='", "fill:red;", count, "'/>");
    };
    const auto points = [&](qint64 count) { return repeated("<polyline points='", "1,2 ", count, "'/>"); };
    const auto characters = [&](qint64 count) { return repeated("<text>", "a", count, "</text>"); };
    // A polygon whose edges cross the drawing from top to bottom and back, that many times over.
    const auto sweeps = [&](int count, const QByteArray& transform) {
        return repeated("<g transform='" + transform + "'><polygon points='", "0,0 10,10 ", count / 2,
                        "'/></g>");
    };
    const int nodes = kMaxDrawingNodes - 1; // Besides the root.
    const int sweepsWithin = int(kMaxDrawingSweeps) - 2;
    const struct
    {
        const char* name;
        QByteArray within;
        QByteArray past;
    } rows[] = {
        {"elements", rects(nodes), rects(nodes + 1)},
        {"gradient stops", stops(kMaxDrawingStops), stops(kMaxDrawingStops + 1)},
        {"style rules", rules(kMaxDrawingStyleRules, 0), rules(kMaxDrawingStyleRules + 1, 0)},
        {"style rules times elements", rules(1000, kMaxDrawingStyleMatches / 1000 - 3),
         rules(1000, kMaxDrawingStyleMatches / 1000)},
        {"declarations of style attributes", declarations(kMaxDrawingDeclarations),
         declarations(kMaxDrawingDeclarations + 1)},
        {"points", points(kMaxDrawingPoints), points(kMaxDrawingPoints + 1)},
        {"characters", characters(kMaxDrawingCharacters), characters(kMaxDrawingCharacters + 1)},
        {"sweeps of crossing edges", sweeps(sweepsWithin, "rotate(30)"),
         sweeps(sweepsWithin + 4, "rotate(30)")},
        {"sweeps, stretched by a transform", sweeps(sweepsWithin / 3, "scale(0.5 1)"),
         sweeps(sweepsWithin / 3, "scale(2 1)")},
        {"sweeps, used again", sweeps(sweepsWithin * 3 / 5, {}).replace("<g ", "<g id='p' "),
         sweeps(sweepsWithin * 3 / 5, {})
             .replace("<g ", "<g id='p' ")
             .replace("</svg>", "<use xlink:href='#p'/></svg>")},
        {"bytes of the copy", "<rect fill='" + QByteArray(kMaxDrawingBytes - 1000, 'x') + "'/>",
         "<rect fill='" + QByteArray(kMaxDrawingBytes, 'x') + "'/>"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(Cleaned(row.within.startsWith("<svg") ? row.within : kHead + row.within + "</svg>"));
        EXPECT_FALSE(Cleaned(row.past.startsWith("<svg") ? row.past : kHead + row.past + "</svg>"));
    }
}

TEST(Drawing, IsRefusedBeforeItHoldsMoreThanItsCopyMay)
{
    const QByteArray run = QByteArray(1000, 'a') + "<!---->";
    const QByteArray root = QByteArray(kHead).replace(">", " class='");
    const struct
    {
        const char* name;
        QByteArray head;
        QByteArray unit;
        qint64 count;
        QByteArray tail;
        bool refused;
    } rows[] = {
        {"a style sheet of 120 MiB in runs split by comments", kHead + "<style>", run, 120 << 10,
         "</style></svg>", true},
        {"a style sheet in runs within the bound", kHead + "<style>", run, (kMaxDrawingBytes >> 10) - 100,
         "</style></svg>", false},
        {"a rectangle's value as long as a token may be", kHead + "<rect class='", "a", kMaxXmlTokenBytes,
         "'/></svg>", true},
        {"a rectangle's value within the bound", kHead + "<rect class='", "a", kMaxDrawingBytes - 1000,
         "'/></svg>", false},
        {"the root's value as long as a token may be", root, "a", kMaxXmlTokenBytes, "'></svg>", true},
        {"a comment of 120 MiB", kHead + "<!--", " ", 120 << 20, "--></svg>", true},
        {"a comment of 120 MiB before the root", "<!--", " ", 120 << 20, "-->" + kHead + "</svg>", true},
        {"a comment within the bound before the root", "<!--", " ", kMaxDrawingBytes - 1000,
         "-->" + kHead + "<rect/></svg>", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        RepeatingDevice drawing(row.head, row.unit, row.count, row.tail);
        EXPECT_EQ(!CleanDrawing(drawing), row.refused);
        // No more than a piece past the bound is read.
        if (row.refused) {
            EXPECT_LT(drawing.Read(), kMaxDrawingBytes + (1 << 20));
        }
    }
    // The size too is read no further.
    RepeatingDevice drawing(root, "a", kMaxXmlTokenBytes, "'></svg>");
    EXPECT_TRUE(DrawingSize(drawing).isEmpty());
    EXPECT_LT(drawing.Read(), kMaxDrawingBytes + (1 << 20));
}

TEST(Drawing, OfEachCostlyFeatureStaysWithinEveryCount)
{
    for (const DrawingMaker& slow : SlowDrawings()) {
        SCOPED_TRACE(slow.name);
        QBuffer buffer;
        buffer.setData(slow.make());
        buffer.open(QIODevice::ReadOnly);
        EXPECT_TRUE(ReadDrawing(buffer));
    }
}

TEST(Drawing, OfAFileIsSizedAtOnceAndRenderedOffTheThread)
{
    const QString path =
        MakeFile("late.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='30' height='20' "
                             "viewBox='0 0 3 2'><rect width='3' height='2' fill='blue'/>"
                             "<unclosed>");
    const QString sound =
        MakeFile("sound.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='30' height='20' "
                              "viewBox='0 0 3 2'><rect width='3' height='2' fill='blue'/></svg>");
    const Picture late(path), picture(sound);
    EXPECT_EQ(late.Size(), QSize(30, 20)) << "from its root alone";
    EXPECT_EQ(picture.Size(), QSize(30, 20));
    QImage device(60, 40, QImage::Format_RGB32);
    device.fill(Qt::white);
    QPainter painter(&device);
    EXPECT_FALSE(late.Draw(painter, QRectF(0, 0, 60, 40)));
    EXPECT_FALSE(picture.Draw(painter, QRectF(0, 0, 60, 40)));
    EXPECT_EQ(device.pixel(30, 20), qRgb(255, 255, 255));
    ASSERT_TRUE(PicturesArrive());
    EXPECT_TRUE(late.IsNull()) << "refused once it is read";
    EXPECT_TRUE(picture.Draw(painter, QRectF(0, 0, 60, 40)));
    EXPECT_EQ(device.pixel(30, 20), qRgb(0, 0, 255));
    painter.end();

    // A vector device gets the drawing itself once a helper has drawn it into such outputs: at once where
    // pictures are waited for, and otherwise after the check has been queued.
    for (const bool wait : {false, true}) {
        SCOPED_TRACE(wait ? "waited for" : "queued");
        const Picture fresh(MakeFile(wait ? "waited.svg" : "queued.svg", ContentOf(sound)));
        QPicture vectors;
        painter.begin(&vectors);
        if (wait) {
            const WaitForPictures decoded;
            EXPECT_TRUE(fresh.Draw(painter, QRectF(0, 0, 300, 200)));
        } else {
            EXPECT_FALSE(fresh.Draw(painter, QRectF(0, 0, 300, 200)));
            ASSERT_TRUE(PicturesArrive());
            EXPECT_TRUE(fresh.Draw(painter, QRectF(0, 0, 300, 200)));
        }
        painter.end();
        EXPECT_LT(vectors.size(), 10'000) << "as vectors, not as its rendering";
        QImage played(300, 200, QImage::Format_RGB32);
        played.fill(Qt::white);
        painter.begin(&played);
        vectors.play(&painter);
        painter.end();
        EXPECT_EQ(played.pixel(150, 100), qRgb(0, 0, 255));
    }
}

} // namespace kanvix::test
