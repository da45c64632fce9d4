#include "base/picture/PictureHeaders.h"

namespace kanvix {
namespace {

// libpng takes no side longer.
constexpr quint32 kMaxPngSide = 1'000'000;
// Of the chunks that may come besides a PNG's pixels, those that tell how they are shown; the first of each.
const QByteArrayList kShownPngChunks = {"tRNS", "gAMA", "cHRM", "sRGB", "iCCP", "pHYs"};

bool IsPngDepth(int colour, int depth)
{
    switch (colour) {
    case 0:
        return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3:
        return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:
    case 4:
    case 6:
        return depth == 8 || depth == 16;
    }
    return false;
}

} // namespace

std::optional<PngHeader> WalkPng(PictureHeaders& headers, qint64 at, PictureExcerpt& excerpt, bool head)
{
    if (headers.Bytes(at, 8) != "\x89PNG\r\n\x1a\n" || headers.Big32(at + 8) != 13
        || headers.Bytes(at + 12, 4) != "IHDR")
        return std::nullopt;
    PngHeader png;
    const quint32 width = headers.Big32(at + 16), height = headers.Big32(at + 20);
    png.depth = headers.Byte(at + 24);
    png.colour = headers.Byte(at + 25);
    const bool plain = headers.Byte(at + 26) == 0 && headers.Byte(at + 27) == 0 && headers.Byte(at + 28) <= 1;
    if (!headers.Ok() || !plain || width > kMaxPngSide || height > kMaxPngSide
        || !IsPngDepth(png.colour, png.depth))
        return std::nullopt;
    png.size = {int(width), int(height)};
    bool pixels = false;
    QList<bool> seen(kShownPngChunks.size());
    int steps = 0;
    for (qint64 chunk = at + 8; headers.Has(chunk, 8);) {
        const qint64 length = headers.Big32(chunk);
        const QByteArray type = headers.Bytes(chunk + 4, 4);
        const qint64 end = std::min(chunk + 12 + length, headers.Size());
        if (type == "IDAT") {
            if (head)
                break;
            pixels = true;
        } else if (++steps > kMaxHeaderSteps) {
            return std::nullopt;
        } else if (!(type[0] & 0x20)) {
            // A critical chunk, which libpng reads or refuses.
            png.palette = png.palette || (type == "PLTE" && !pixels);
            if (type == "IEND")
                break;
        } else if (const qsizetype kind = kShownPngChunks.indexOf(type);
                   kind < 0 || std::exchange(seen[kind], true)) {
            excerpt.Drop(chunk, end - chunk);
        } else if (excerpt.Keep(chunk, end - chunk) && type == "tRNS" && !pixels) {
            // libpng ignores one of the wrong length.
            png.transparency = (png.colour == 0 && length == 2) || (png.colour == 2 && length == 6);
        }
        chunk = end;
    }
    // libpng wants the palette of a picture of one.
    return headers.Ok() && (png.colour != 3 || png.palette) ? std::optional(png) : std::nullopt;
}

QImage::Format PngFormat(const PngHeader& png)
{
    const bool alpha = png.colour & 4;
    switch (png.colour) {
    case 0:
        if (png.depth == 1)
            return QImage::Format_Mono;
        if (png.depth == 16)
            return png.transparency ? QImage::Format_RGBA64 : QImage::Format_Grayscale16;
        return png.depth == 8 && !png.transparency ? QImage::Format_Grayscale8 : QImage::Format_Indexed8;
    case 3:
        return png.depth == 1 ? QImage::Format_Mono : QImage::Format_Indexed8;
    default:
        if (png.depth == 16)
            return alpha || png.transparency ? QImage::Format_RGBA64 : QImage::Format_RGBX64;
        return alpha || png.transparency ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    }
}

// What else comes between segments is skipped, as libjpeg skips it.
qint64 NextJpegMarker(PictureHeaders& headers, qint64 at)
{
    for (;;) {
        at = headers.Find('\xff', at);
        if (!headers.Has(at, 2))
            return headers.Size();
        const quint8 next = headers.Byte(at + 1);
        if (next != 0 && next != 0xff && (next < 0xd0 || next > 0xd7))
            return at;
        at += next == 0xff ? 1 : 2;
    }
}

} // namespace kanvix
