#pragma once

// Drawings of a few kilobytes, compressed where they repeat, that would ask Qt's SVG renderer for far more
// work or memory than they hold, or the cleaner for more than its copy may hold.

#include "support/HostileFiles.h"

namespace kanvix::test {

struct NamedDrawing
{
    const char* name;
    QByteArray bytes;
};

/// The unit so many times between the head and the tail of a drawing, compressed.
inline QByteArray RepeatedDrawing(const QByteArray& head, const QByteArray& unit, qint64 count,
                                  const QByteArray& tail)
{
    return Gzipped(Repeated({}, kSvgStart + head, unit, count, tail + "</svg>"));
}

/// 99,990 half-transparent rectangles, each covering the drawing: within every count of the drawing's
/// cleaner, and far past a helper's budget when rendered at 600 x 600.
inline QByteArray CoveringRectangles()
{
    return RepeatedDrawing({}, "<rect width='10' height='10' fill='red' fill-opacity='0.5'/>", 99'990, {});
}

inline QList<NamedDrawing> CostlyDrawings()
{
    return {
        {"a compressed drawing of four million rectangles",
         RepeatedDrawing({}, "<rect width='1' height='1'/>", 4'000'000, {})},
        {"a compressed drawing of a million gradient stops",
         RepeatedDrawing("<linearGradient id='g'>", "<stop offset='0.5' stop-color='red'/>", 1'000'000,
                         "</linearGradient><rect width='10' height='10' fill='url(#g)'/>")},
        {"a compressed drawing of 200,000 style rules over 2,000 elements",
         RepeatedDrawing("<style>", ".c{fill:red}", 200'000,
                         "</style>" + QByteArray("<rect class='c' width='1' height='1'/>").repeated(2'000))},
        {"a compressed polyline of a million points with round joins",
         RepeatedDrawing("<polyline stroke='black' stroke-width='2' stroke-linejoin='round' points='",
                         "0,0 10,10 ", 500'000, "'/>")},
        {"a compressed drawing of one text of 10 MB",
         RepeatedDrawing("<text y='5'>", "a", 10'000'000, "</text>")},
        {"a compressed switch of a million branches",
         RepeatedDrawing("<switch>", "<rect width='1' height='1'/>", 1'000'000, "</switch>")},
        {"a compressed polygon whose edges cross the drawing a thousand times",
         RepeatedDrawing("<polygon points='", "0,0 10,10 ", 500, "'/>")},
    };
}

/// A compressed drawing whose style sheet holds so many bytes, in runs of a kilobyte split by comments, so
/// that no run is long.
inline QByteArray StyleInPieces(qint64 bytes)
{
    const QByteArray run = QByteArray(1000, 'a') + "<!---->";
    return RepeatedDrawing("<style>", run, bytes / 1000, "</style><rect width='10' height='10'/>");
}

/// A compressed drawing whose one attribute, on a rectangle or on its root, is a value of so many bytes.
inline QByteArray LongValue(qint64 bytes, bool onRoot)
{
    const QByteArray rect = "<rect width='10' height='10' class='";
    const QByteArray root = QByteArray(kSvgStart).replace(">", " class='");
    if (onRoot)
        return Gzipped(Repeated({}, root, "a", bytes, "'>" + rect + "'/></svg>"));
    return RepeatedDrawing(rect, "a", bytes, "'/>");
}

/// Compressed drawings that would have the cleaner hold far more than its copy may.
inline QList<NamedDrawing> OversizedDrawings()
{
    return {
        {"a compressed drawing whose style sheet of 120 MiB comes in runs split by comments",
         StyleInPieces(qint64(120) << 20)},
        {"a compressed drawing whose rectangle has a value of 96 MiB", LongValue(kMaxXmlTokenBytes, false)},
        {"a compressed drawing whose root has a value of 96 MiB", LongValue(kMaxXmlTokenBytes, true)},
        {"a compressed drawing of a comment of 120 MiB",
         RepeatedDrawing("<!--", " ", qint64(120) << 20, "-->")},
    };
}

/// Drawings that stay within every count of the cleaner, each spending its work on another feature, so that
/// only a budget on the whole render stops them: Qt's renderer takes seconds to minutes, or gigabytes, for
/// each at 600 x 600 pixels.
struct DrawingMaker
{
    const char* name;
    QByteArray (*make)();
    /// Whether it takes longer than a helper's budget on every machine; some take seconds on a slow one only.
    bool pastBudget = true;
};

/// A compressed drawing of a polyline of 400,000 edges that zigzag within a hundredth of the drawing's side,
/// which a pixel holds at 600 x 600, between the head and the tail.
inline QByteArray Zigzag(const QByteArray& head, const QByteArray& tail)
{
    return RepeatedDrawing(head + "<polyline points='", "0,0 0.01,0.01 ", 200'000, "0,0'" + tail);
}

/// A path of 400,000 points inside one pixel, stroked 5,000 wide, whose stroke takes far past a helper's
/// budget.
inline QByteArray StrokedSpeck()
{
    return RepeatedDrawing("<path fill='none' stroke='black' stroke-width='5000' d='M5,5 ",
                           "l0.01,0.01 l-0.01,-0.01 ", 200'000, "'/>");
}

inline QList<DrawingMaker> SlowDrawings()
{
    // Besides the root and the elements that they use, as many as a drawing may hold.
    constexpr int kMany = 99'990;
    return {
        {"99,990 rectangles, each covering the picture",
         [] { return RepeatedDrawing({}, "<rect width='10' height='10'/>", kMany, {}); }, false},
        {"99,990 circles of radius 1e6", [] { return RepeatedDrawing({}, "<circle r='1e6'/>", kMany, {}); }},
        {"90,000 rectangles filled with a repeating radial gradient",
         [] {
             return RepeatedDrawing("<radialGradient id='g' r='0.01' spreadMethod='repeat'>"
                                    "<stop offset='0' stop-color='red'/><stop offset='1' stop-color='blue'/>"
                                    "</radialGradient>",
                                    "<rect width='10' height='10' fill='url(#g)'/>", 90'000, {});
         }},
        {"one data: picture used 99,990 times",
         [] {
             QImage picture(100, 100, QImage::Format_RGB32);
             picture.fill(Qt::darkCyan);
             return RepeatedDrawing("<image id='p' width='10' height='10' href='data:image/png;base64,"
                                        + Written(picture, "png").toBase64() + "'/>",
                                    "<use href='#p'/>", kMany, {});
         }},
        {"50,000 texts of 5 glyphs, each covering the picture",
         [] { return RepeatedDrawing({}, "<text y='10' font-size='14'>MMMMM</text>", 50'000, {}); }},
        {"a path of 400,000 points inside one pixel, stroked 5,000 wide", StrokedSpeck},
        {"a polyline of 400,000 points with round joins, stroked 5,000 wide",
         [] { return Zigzag({}, " stroke='black' stroke-width='5000' stroke-linejoin='round'/>"); }},
        {"a use whose href comes before its transform (scale 1000) of a zigzag of 400,000 edges",
         [] { return Zigzag("<defs>", " id='z'/></defs><use href='#z' transform='scale(1000)'/>"); }, false},
        {"ten such uses",
         [] {
             return Zigzag("<defs>",
                           " id='z'/></defs>"
                               + QByteArray("<use href='#z' transform='scale(1000)'/>").repeated(10));
         },
         false},
    };
}

} // namespace kanvix::test
