#include "base/PictureDecoder.h"

#include "base/Limits.h"
#include "base/Picture.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <cmath>

namespace kanvix {
namespace {

constexpr qint64 kBoundBytes = qint64(kMaxPictureMegabytes) << 20;
// Real files put a few dozen segments or blocks before their first picture.
constexpr int kMaxHeaderSteps = 100'000;
// Of each eight-by-eight block of one colour channel that libjpeg keeps: 64 coefficients of two bytes.
constexpr qint64 kBytesPerBlock = 128;

qint64 Area(const QSize& size)
{
    return qint64(size.width()) * size.height();
}

// Reads numbers at offsets from where the picture starts; after a failed read every later one fails too.
class Headers
{
public:
    Headers(QIODevice& device, qint64 start) : m_device(device), m_start(start) {}

    bool Ok() const { return m_ok; }
    QByteArray Bytes(qint64 at, int count)
    {
        if (m_ok && (at < 0 || m_start + at + count > m_device.size() || !m_device.seek(m_start + at)))
            m_ok = false;
        const QByteArray bytes = m_ok ? m_device.read(count) : QByteArray();
        m_ok = m_ok && bytes.size() == count;
        return m_ok ? bytes : QByteArray(count, '\0');
    }
    quint8 Byte(qint64 at) { return quint8(Bytes(at, 1)[0]); }
    quint16 Big16(qint64 at) { return qFromBigEndian<quint16>(Bytes(at, 2).constData()); }
    quint32 Big32(qint64 at) { return qFromBigEndian<quint32>(Bytes(at, 4).constData()); }
    quint16 Little16(qint64 at) { return qFromLittleEndian<quint16>(Bytes(at, 2).constData()); }
    quint32 Little32(qint64 at) { return qFromLittleEndian<quint32>(Bytes(at, 4).constData()); }

private:
    QIODevice& m_device;
    qint64 m_start;
    bool m_ok = true;
};

bool IsFrameMarker(quint8 marker)
{
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

} // namespace

std::optional<PictureDecoder> PictureDecoder::Read(QIODevice& device)
{
    if (device.isSequential() || !device.isReadable())
        return std::nullopt;
    const qint64 start = device.pos();
    const QByteArray magic = device.peek(8);
    std::optional<PictureDecoder> decoder;
    if (magic.startsWith("\xff\xd8\xff"))
        decoder = ReadJpeg(device, start);
    else if (magic.startsWith("GIF87a") || magic.startsWith("GIF89a"))
        decoder = ReadGif(device, start);
    else if (magic.startsWith(QByteArray("\0\0\1\0", 4)) || magic.startsWith(QByteArray("\0\0\2\0", 4)))
        decoder = ReadIcon(device, start);
    else
        decoder = ReadByQt(device, start);
    device.seek(start);
    if (decoder && decoder->m_size.isEmpty())
        return std::nullopt;
    return decoder;
}

// PNG, BMP and the other formats Qt reads decode whole, into an image of the size and format their header
// tells Qt.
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
        const QImage::Format imageFormat = reader.imageFormat();
        // Where Qt cannot tell, as many as the widest format of eight bits a channel has.
        decoder.m_bitsPerPixel = imageFormat == QImage::Format_Invalid
                                     ? 64
                                     : std::max(1, int(QImage::toPixelFormat(imageFormat).bitsPerPixel()));
        // A picture of more bytes a pixel becomes four in its own memory before it is scaled.
        decoder.m_converted = imageFormat != QImage::Format_RGB32 && imageFormat != QImage::Format_ARGB32
                              && imageFormat != QImage::Format_ARGB32_Premultiplied
                              && decoder.m_bitsPerPixel <= 32;
    }
    device.seek(start);
    return decoder;
}

// libjpeg decodes by eighths of the size. A picture in more than one scan, progressive or one channel at a
// time, it first gathers whole: the coefficients of every block of every channel, whatever size it yields.
std::optional<PictureDecoder> PictureDecoder::ReadJpeg(QIODevice& device, qint64 start)
{
    Headers headers(device, start);
    PictureDecoder decoder;
    decoder.m_scalesByEighths = true;
    struct Channel
    {
        int across, down;
    };
    QList<Channel> channels;
    bool progressive = false;
    qint64 at = 2;
    for (int step = 0; step < kMaxHeaderSteps && headers.Ok(); ++step) {
        if (headers.Byte(at) != 0xff)
            return std::nullopt;
        const quint8 marker = headers.Byte(at + 1);
        if (marker == 0xff) {
            ++at; // A byte of fill.
            continue;
        }
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd8)) {
            at += 2; // Markers without a segment.
            continue;
        }
        const int length = headers.Big16(at + 2);
        if (marker == 0xd9 || length < 2)
            return std::nullopt;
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
            for (int i = 0; i < count; ++i) {
                const quint8 sampling = headers.Byte(at + 11 + 3 * i);
                channels += {std::max(1, sampling >> 4), std::max(1, sampling & 15)};
            }
        } else if (marker == 0xda) {
            if (channels.isEmpty())
                return std::nullopt;
            const bool severalScans = progressive || headers.Byte(at + 4) < channels.size();
            int widest = 1, tallest = 1;
            for (const Channel& channel : channels) {
                widest = std::max(widest, channel.across);
                tallest = std::max(tallest, channel.down);
            }
            for (const Channel& channel : channels) {
                // The blocks of a channel, in whole units of its sampling.
                const auto blocks = [](qint64 pixels, int sampling, int largest) {
                    const qint64 count = (pixels * sampling + 8 * largest - 1) / (8 * largest);
                    return (count + sampling - 1) / sampling * sampling;
                };
                if (severalScans)
                    decoder.m_kept += blocks(decoder.m_size.width(), channel.across, widest)
                                      * blocks(decoder.m_size.height(), channel.down, tallest)
                                      * kBytesPerBlock;
            }
            // And a few rows of blocks of each channel, of the width it decodes at.
            decoder.m_bytesPerColumn = channels.size() * 16 * tallest;
            // Qt decodes grey into one byte a pixel and copies it; it scales in four.
            const bool grey = channels.size() == 1;
            decoder.m_bitsPerPixel = grey ? 16 : 32;
            decoder.m_converted = grey;
            return headers.Ok() ? std::optional(decoder) : std::nullopt;
        }
        at += 2 + length;
    }
    return std::nullopt;
}

// Qt decodes a GIF's first frame onto its logical screen, or where that is empty, into the frame's size.
std::optional<PictureDecoder> PictureDecoder::ReadGif(QIODevice& device, qint64 start)
{
    Headers headers(device, start);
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
std::optional<PictureDecoder> PictureDecoder::ReadIcon(QIODevice& device, qint64 start)
{
    Headers headers(device, start);
    if (headers.Little16(4) == 0)
        return std::nullopt;
    PictureDecoder decoder;
    const auto side = [](quint8 value) { return value == 0 ? 256 : int(value); };
    decoder.m_size = {side(headers.Byte(6)), side(headers.Byte(7))};
    const quint32 offset = headers.Little32(18);
    if (headers.Bytes(offset, 8) == "\x89PNG\r\n\x1a\n") {
        decoder.m_size = QSize(int(std::min<quint32>(headers.Big32(offset + 16), INT_MAX)),
                               int(std::min<quint32>(headers.Big32(offset + 20), INT_MAX)));
        decoder.m_bitsPerPixel = headers.Byte(offset + 24) == 16 ? 64 : 32;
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
    const QSize wanted = pixels.isEmpty() ? m_size : pixels;
    const QSize decoded = DecodedSize(wanted);
    qint64 bytes = m_kept + decoded.width() * m_bytesPerColumn + Area(decoded) * m_bitsPerPixel / 8;
    if (decoded != wanted)
        bytes += (m_converted ? Area(decoded) * 4 : 0) + Area(wanted) * 4;
    // And a copy of the rendering, premultiplied or grey.
    return bytes + Area(wanted) * 4;
}

bool PictureDecoder::Fits(const QSize& pixels) const
{
    return Cost(pixels) <= kBoundBytes;
}

QSize PictureDecoder::LargestFitting() const
{
    QSize pixels = m_size;
    while (!pixels.isEmpty() && !Fits(pixels))
        pixels = {pixels.width() * 9 / 10, pixels.height() * 9 / 10};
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
    QImageReader reader(&device);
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

QImage DecodePicture(const QString& path, const QSize& pixels)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const std::optional<PictureDecoder> decoder = PictureDecoder::Read(file);
    return decoder ? decoder->Decode(file, pixels) : QImage();
}

} // namespace kanvix
