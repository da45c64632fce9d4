#pragma once

// Drawings of a few kilobytes, compressed where they repeat, that would ask Qt's SVG renderer for far more
// work or memory than they hold.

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

/// Drawings that each spend a render's work on another feature, far past a helper's budget, and that pass
/// every count of the drawing's cleaner.
inline QList<NamedDrawing> BudgetDrawings()
{
    return {
        {"99,990 circles of radius 1e6", RepeatedDrawing({}, "<circle r='1e6'/>", 99'990, {})},
    };
}

} // namespace kanvix::test
