#include "base/picture/PictureDecoder.h"

#include "base/Limits.h"
#include "base/picture/Picture.h"
#include "base/picture/PictureHeaders.h"

#include <QBuffer>
#include <QImageReader>

#include <cmath>

namespace kanvix {
namespace {

constexpr qint64 kBoundBytes = qint64(kMaxPictureMegabytes) << 20;
// Of each eight-by-eight block of one colour channel that libjpeg keeps: 64 coefficients of two bytes.
constexpr qint64 kBytesPerBlock = 128;

qint64 Area(const QSize& size)
{
    return qint64(size.width()) * size.height();
}

bool IsFrameMarker(quint8 marker)
{
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

} // namespace

PictureDecoder::Signature PictureDecoder::SignatureOf(QByteArrayView magic)
{
    if (magic.startsWith("\xff\xd8\xff"))
        return Signature::Jpeg;
    if (magic.startsWith("\x89PNG\r\n\x1a\n"))
        return Signature::Png;
    if (magic.startsWith("GIF87a") || magic.startsWith("GIF89a"))
        return Signature::Gif;
    if (magic.startsWith(QByteArrayView("\0\0\1\0", 4)) || magic.startsWith(QByteArrayView("\0\0\2\0", 4)))
        return Signature::Icon;
    return Signature::Other;
}

std::optional<PictureDecoder> PictureDecoder::Read(QIODevice& device)
{
    return Read(device, false);
}

std::optional<PictureDecoder> PictureDecoder::ReadHead(QBuffer& head, qint64 fileSize)
{
    std::optional<PictureDecoder> decoder = Read(head, true);
    if (decoder)
        return decoder;
    // A file whose headers go on past the head, or whose size comes in text, is sized by its decode, or
    // refused there.
    const bool clipped = head.size() < fileSize;
    if (SignatureOf(head.data()) == Signature::Other ? !ReadOtherHead(head, 0) : !clipped)
        return std::nullopt;
    decoder.emplace();
    decoder->CountFormat(QImage::Format_Invalid);
    return decoder;
}

QBuffer* PictureDecoder::OpenHead(QIODevice& device, QBuffer& head)
{
    if (device.isSequential() || !device.isReadable())
        return nullptr;
    const qint64 start = device.pos();
    // No more than the file holds, which Qt would allocate first.
    head.setData(device.read(std::clamp<qint64>(device.size() - start, 0, kPictureHeadBytes)));
    device.seek(start);
    head.open(QIODevice::ReadOnly);
    return &head;
}

std::optional<PictureDecoder> PictureDecoder::Read(QIODevice& device, bool head)
{
    if (device.isSequential() || !device.isReadable())
        return std::nullopt;
    const qint64 start = device.pos();
    std::optional<PictureDecoder> decoder;
    switch (SignatureOf(device.peek(8))) {
    case Signature::Jpeg:
        decoder = ReadJpeg(device, start, head);
        break;
    case Signature::Png:
        decoder = ReadPng(device, start, head);
        break;
    case Signature::Gif:
        decoder = ReadGif(device, start);
        break;
    case Signature::Icon:
        decoder = ReadIcon(device, start, head);
        break;
    case Signature::Other:
        decoder = head ? ReadOtherHead(device, start) : ReadByQt(device, start);
        break;
    }
    device.seek(start);
    if (decoder && decoder->m_size.isEmpty())
        return std::nullopt;
    return decoder;
}

void PictureDecoder::CountFormat(QImage::Format format)
{
    m_format = format;
    // Where Qt cannot tell, as many as the widest format of eight bits a channel has.
    m_bitsPerPixel = format == QImage::Format_Invalid
                         ? 64
                         : std::max(1, int(QImage::toPixelFormat(format).bitsPerPixel()));
    // A picture of more bytes a pixel becomes four in its own memory before it is scaled.
    m_converted = format != QImage::Format_RGB32 && format != QImage::Format_ARGB32
                  && format != QImage::Format_ARGB32_Premultiplied && m_bitsPerPixel <= 32;
}

// BMP and the other formats Qt reads decode whole, into an image of the size and format their header tells
// Qt.
std::optional<PictureDecoder> PictureDecoder::ReadByQt(QIODevice& device, qint64 start)
{
    PictureDecoder decoder;
    {
        QImageReader reader(&device);
        reader.setDecideFormatFromContent(true);
        // A drawing is Picture's, which reads it checked: Qt's own reader would expand its entities.
        const QByteArray format = reader.format();
        if (format.isEmpty() || format.startsWith("svg"))
            return std::nullopt;
        // A bitmap stored from the top down says so by a negative height.
        const QSize size = reader.size();
        if (size.width() <= 0 || size.height() == 0)
            return std::nullopt;
        decoder.m_size = {size.width(), std::abs(size.height())};
        decoder.CountFormat(reader.imageFormat());
    }
    device.seek(start);
    return decoder;
}

// Of the other formats Qt reads, a bitmap's header has a fixed size, which Qt reads; the header of a portable
// map may hold comments of any length, and the size of an X pixmap or bitmap comes in text: their sizes are
// read here, where the head holds them. Their formats are counted as the widest.
std::optional<PictureDecoder> PictureDecoder::ReadOtherHead(QIODevice& device, qint64 start)
{
    const QByteArray magic = device.peek(9);
    PictureDecoder decoder;
    decoder.CountFormat(QImage::Format_Invalid);
    if (magic.startsWith("BM")) {
        std::optional<PictureDecoder> bitmap = ReadByQt(device, start);
        // A size that the head does not tell is the decode's to tell.
        return bitmap ? bitmap : std::optional(decoder);
    }
    if (magic.size() >= 2 && magic[0] == 'P' && magic[1] >= '1' && magic[1] <= '6') {
        const QByteArray text = device.readAll();
        qsizetype at = 2;
        int numbers[2] = {0, 0};
        for (int& number : numbers) {
            while (at < text.size() && (QChar::isSpace(uchar(text[at])) || text[at] == '#')) {
                if (text[at] == '#')
                    at = std::max(text.indexOf('\n', at), text.size() - 1);
                ++at;
            }
            qsizetype end = at;
            while (end < text.size() && end - at < 10 && text[end] >= '0' && text[end] <= '9')
                ++end;
            number = text.mid(at, end - at).toInt();
            at = end;
        }
        decoder.m_size = {numbers[0], numbers[1]};
        return decoder;
    }
    if (magic.startsWith("/* XPM */") || magic.startsWith("#define"))
        return decoder;
    return std::nullopt;
}

// A PNG file decodes whole, in the format that its header and the chunks before its pixels tell, never asking
// libpng, which would inflate every text to tell the size.
std::optional<PictureDecoder> PictureDecoder::ReadPng(QIODevice& device, qint64 start, bool head)
{
    PictureHeaders headers(device, start);
    PictureExcerpt excerpt;
    const std::optional<PngHeader> png = WalkPng(headers, 0, excerpt, head);
    if (!png)
        return std::nullopt;
    PictureDecoder decoder;
    decoder.m_size = png->size;
    decoder.CountFormat(PngFormat(*png));
    decoder.m_shown = excerpt.Shown(headers.Size());
    return decoder;
}

// libjpeg decodes by eighths of the size. A picture in more than one scan, progressive or one channel at a
// time, it first gathers whole: the coefficients of every block of every channel, whatever size it yields. It
// walks every block in each scan, so the whole file is walked to count them. Qt keeps comments as text, and
// EXIF and every other segment of application data besides the colour profile as metadata; the decode is
// shown none of them.
std::optional<PictureDecoder> PictureDecoder::ReadJpeg(QIODevice& device, qint64 start, bool head)
{
    PictureHeaders headers(device, start);
    PictureExcerpt excerpt;
    PictureDecoder decoder;
    decoder.m_scalesByEighths = true;
    struct Channel
    {
        int across, down;
    };
    QList<Channel> channels;
    bool progressive = false;
    qint64 blocks = 0, scans = 0;
    qint64 at = 2;
    for (int step = 0; headers.Ok(); ++step) {
        if (step == kMaxHeaderSteps)
            return std::nullopt;
        if (scans > 0 && !headers.Has(at = NextJpegMarker(headers, at), 2))
            break; // The file ends without its end marker.
        if (headers.Byte(at) != 0xff)
            return std::nullopt;
        const quint8 marker = headers.Byte(at + 1);
        if (marker == 0xff) {
            ++at; // A byte of fill.
            continue;
        }
        if (marker == 0xd9 && scans > 0)
            break;
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd8)) {
            at += 2; // Markers without a segment.
            continue;
        }
        const int length = headers.Big16(at + 2);
        if (marker == 0xd9 || length < 2)
            return std::nullopt;
        const qint64 end = std::min(at + 2 + length, headers.Size());
        if (IsFrameMarker(marker)) {
            // libjpeg reads sequential and progressive frames, in Huffman or arithmetic codes, of eight bits.
            const bool read =
                marker == 0xc0 || marker == 0xc1 || marker == 0xc2 || marker == 0xc9 || marker == 0xca;
            if (!read || !channels.isEmpty() || headers.Byte(at + 4) != 8)
                return std::nullopt;
            progressive = marker == 0xc2 || marker == 0xca;
            decoder.m_size = {headers.Big16(at + 7), headers.Big16(at + 5)};
            const int count = headers.Byte(at + 9);
            if (count < 1 || count > 4)
                return std::nullopt;
            int widest = 1, tallest = 1;
            for (int i = 0; i < count; ++i) {
                const quint8 sampling = headers.Byte(at + 11 + 3 * i);
                channels += {std::max(1, sampling >> 4), std::max(1, sampling & 15)};
                widest = std::max(widest, channels.last().across);
                tallest = std::max(tallest, channels.last().down);
            }
            for (const Channel& channel : channels) {
                // The blocks of a channel, in whole units of its sampling.
                const auto count = [](qint64 pixels, int sampling, int largest) {
                    const qint64 count = (pixels * sampling + 8 * largest - 1) / (8 * largest);
                    return (count + sampling - 1) / sampling * sampling;
                };
                blocks += count(decoder.m_size.width(), channel.across, widest)
                          * count(decoder.m_size.height(), channel.down, tallest);
            }
            // And a few rows of blocks of each channel, of the width it decodes at.
            decoder.m_bytesPerColumn = channels.size() * 16 * tallest;
        } else if (marker == 0xda) {
            if (channels.isEmpty())
                return std::nullopt;
            if (scans == 0 && (progressive || headers.Byte(at + 4) < channels.size()))
                decoder.m_kept = blocks * kBytesPerBlock;
            // Past the bound it does not fit; the rest need not be walked. The head holds the first scan, and
            // the decode counts the others.
            decoder.m_blockScans = ++scans * blocks;
            if (head || decoder.m_blockScans > kMaxPictureBlockScans)
                break;
        } else if (marker == 0xe0 || marker == 0xee) {
            // JFIF and Adobe's segment tell libjpeg the picture's colours.
            excerpt.Keep(at, end - at);
        } else if (marker == 0xe2 && headers.Has(at + 4, 12)
                   && headers.Bytes(at + 4, 12) == QByteArray("ICC_PROFILE", 12)) {
            excerpt.Profile(at, end - at);
        } else if (marker == 0xfe || (marker >= 0xe1 && marker <= 0xef)) {
            excerpt.Drop(at, end - at);
        }
        at = end;
    }
    if (!headers.Ok() || scans == 0)
        return std::nullopt;
    // Qt decodes grey into one byte a pixel and copies it; it scales in four.
    const bool grey = channels.size() == 1;
    decoder.m_format = grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32;
    decoder.m_bitsPerPixel = grey ? 16 : 32;
    decoder.m_converted = grey;
    decoder.m_shown = excerpt.Shown(headers.Size());
    return decoder;
}

// Qt decodes a GIF's first frame onto its logical screen, or where that is empty, into the frame's size.
std::optional<PictureDecoder> PictureDecoder::ReadGif(QIODevice& device, qint64 start)
{
    PictureHeaders headers(device, start);
    PictureDecoder decoder;
    const QSize screen(headers.Little16(6), headers.Little16(8));
    const quint8 flags = headers.Byte(10);
    qint64 at = 13 + ((flags & 0x80) ? 3 << ((flags & 7) + 1) : 0);
    for (int step = 0; step < kMaxHeaderSteps && headers.Ok(); ++step) {
        const quint8 block = headers.Byte(at);
        if (block == 0x2c) {
            const QSize frame(headers.Little16(at + 5), headers.Little16(at + 7));
            decoder.m_size = screen.isEmpty() ? frame : screen;
            return headers.Ok() ? std::optional(decoder) : std::nullopt;
        }
        if (block != 0x21)
            return std::nullopt;
        // An extension: its label, then blocks of data, each after its length, up to an empty one.
        at += 2;
        for (quint8 length = 0; step < kMaxHeaderSteps && (length = headers.Byte(at)) != 0 && headers.Ok();
             ++step)
            at += 1 + length;
        ++at;
    }
    return std::nullopt;
}

// Qt decodes an icon's first entry: a bitmap at the size the directory gives, or a PNG file at its own.
std::optional<PictureDecoder> PictureDecoder::ReadIcon(QIODevice& device, qint64 start, bool head)
{
    PictureHeaders headers(device, start);
    if (headers.Little16(4) == 0)
        return std::nullopt;
    PictureDecoder decoder;
    const auto side = [](quint8 value) { return value == 0 ? 256 : int(value); };
    decoder.m_size = {side(headers.Byte(6)), side(headers.Byte(7))};
    const quint32 offset = headers.Little32(18);
    if (headers.Bytes(offset, 8) == "\x89PNG\r\n\x1a\n") {
        PictureExcerpt excerpt;
        const std::optional<PngHeader> png = WalkPng(headers, offset, excerpt, head);
        if (!png)
            return std::nullopt;
        decoder.m_size = png->size;
        decoder.m_bitsPerPixel = png->depth == 16 ? 64 : 32;
        decoder.m_shown = excerpt.Shown(headers.Size());
    }
    decoder.m_converted = true;
    return headers.Ok() ? std::optional(decoder) : std::nullopt;
}

QSize PictureDecoder::DecodedSize(const QSize& pixels) const
{
    if (pixels.isEmpty() || pixels == m_size)
        return m_size;
    if (!m_scalesByEighths)
        return m_size;
    const double shrink =
        std::min(double(m_size.width()) / pixels.width(), double(m_size.height()) / pixels.height());
    const int eighths = std::clamp(int(std::ceil(8 / shrink)), 1, 8);
    return {(m_size.width() * eighths + 7) / 8, (m_size.height() * eighths + 7) / 8};
}

qint64 PictureDecoder::Cost(const QSize& pixels) const
{
    if (m_size.isEmpty())
        return kBoundBytes;
    const QSize wanted = pixels.isEmpty() ? m_size : pixels;
    const QSize decoded = DecodedSize(wanted);
    // Either size alone tells a decode past the bound, of four bytes a rendered pixel and at least one bit a
    // decoded one; the sums below then stay far within range.
    if (Area(wanted) > kBoundBytes / 4 || Area(decoded) > kBoundBytes * 8)
        return kBoundBytes + 1;
    qint64 bytes = m_kept + decoded.width() * m_bytesPerColumn + Area(decoded) * m_bitsPerPixel / 8;
    if (decoded != wanted)
        bytes += (m_converted ? Area(decoded) * 4 : 0) + Area(wanted) * 4;
    // And a copy of the rendering, premultiplied or grey.
    return bytes + Area(wanted) * 4;
}

bool PictureDecoder::Fits(const QSize& pixels) const
{
    return Cost(pixels) <= kBoundBytes && m_blockScans <= kMaxPictureBlockScans;
}

QSize PictureDecoder::LargestFitting() const
{
    QSize pixels = m_size;
    while (!pixels.isEmpty() && !Fits(pixels))
        pixels = {int(qint64(pixels.width()) * 9 / 10), int(qint64(pixels.height()) * 9 / 10)};
    // An eighth of the size decodes as it is, without a copy to shrink.
    for (int eighths = 8; m_scalesByEighths && eighths > 0; --eighths) {
        const QSize exact = DecodedSize({m_size.width() * eighths / 8, m_size.height() * eighths / 8});
        if (Area(exact) > Area(pixels) && Fits(exact))
            return exact;
    }
    return pixels;
}

QImage PictureDecoder::Decode(QIODevice& device, const QSize& pixels) const
{
    if (!Fits(pixels))
        return {};
    std::optional<ExcerptDevice> excerpt;
    if (!m_shown.isEmpty())
        excerpt.emplace(device, device.pos(), m_shown);
    QImageReader reader(excerpt ? &*excerpt : &device);
    reader.setDecideFormatFromContent(true);
    reader.setAllocationLimit(kMaxPictureMegabytes);
    if (m_scalesByEighths && pixels.isValid())
        reader.setScaledSize(pixels);
    QImage image = reader.read();
    if (image.format() == QImage::Format_ARGB32)
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    // Where the decoder cannot shrink, the whole picture is shrunk afterwards; one of more than four bytes a
    // pixel is first made four in its own memory, which Qt does in place.
    if (!image.isNull() && pixels.isValid() && image.size() != pixels) {
        if (image.depth() > 32)
            image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                    : QImage::Format_RGB32);
        image = SmoothScaled(image, pixels, Qt::IgnoreAspectRatio);
    }
    image.setDevicePixelRatio(1);
    return image;
}

} // namespace kanvix
