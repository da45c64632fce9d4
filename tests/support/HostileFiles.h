#pragma once

// Builds small files that claim or expand to a great deal: archives with stated sizes and check sums as
// given, deflated by hand, and documents that would cost the reader far more than their size.

#include "base/Limits.h"
#include "model/Kinds.h"
#include "support/Utf7.h"

#include <QBuffer>
#include <QByteArray>
#include <QColorSpace>
#include <QImage>
#include <QImageWriter>
#include <QList>
#include <QString>
#include <QtEndian>

#include <zlib.h>

namespace kanvix::test {

inline quint32 Crc32(QByteArrayView bytes, quint32 crc = 0)
{
    // Without bytes zlib would start again.
    return bytes.isEmpty()
               ? crc
               : quint32(crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), uInt(bytes.size())));
}

/// Writes a deflate stream with the fixed codes, least significant bit first.
class Deflater
{
public:
    Deflater() { Bits(0b011, 3); } // The last block, with fixed codes.

    void Literal(quint8 byte)
    {
        if (byte < 144)
            Code(0x30 + byte, 8);
        else
            Code(0x190 + byte - 144, 9);
    }
    /// A copy of length 3 to 258 from a distance of 1 to 32768.
    void Copy(int length, int distance)
    {
        static constexpr int kBase[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                        31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
        static constexpr int kExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                         2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
        int code = 0;
        while (code + 1 < int(std::size(kBase)) && kBase[code + 1] <= length)
            ++code;
        const int symbol = 257 + code;
        if (symbol < 280)
            Code(symbol - 256, 7);
        else
            Code(0xc0 + symbol - 280, 8);
        Bits(length - kBase[code], kExtra[code]);
        // Distance codes come in pairs, each pair with one extra bit more than the one before.
        int far = 0, base = 1, extra = 0;
        while (base + (1 << extra) <= distance) {
            base += 1 << extra;
            ++far;
            extra = std::max(0, far / 2 - 1);
        }
        Code(far, 5);
        Bits(distance - base, extra);
    }
    QByteArray Finish()
    {
        Code(0, 7); // The end of the block.
        if (m_used)
            m_bytes += char(m_byte);
        return m_bytes;
    }

private:
    // Huffman codes go most significant bit first.
    void Code(int code, int length)
    {
        for (int i = length - 1; i >= 0; --i)
            Bits((code >> i) & 1, 1);
    }
    void Bits(int value, int count)
    {
        for (int i = 0; i < count; ++i) {
            m_byte |= ((value >> i) & 1) << m_used;
            if (++m_used == 8) {
                m_bytes += char(m_byte);
                m_byte = m_used = 0;
            }
        }
    }

    QByteArray m_bytes;
    int m_byte = 0;
    int m_used = 0;
};

struct Entry
{
    QByteArray name;
    QByteArray deflated;
    quint32 crc = 0;
    quint32 size = 0;
};

/// An entry of the unit written so many times, which deflates to about a hundred-and-fiftieth of it.
inline Entry Repeated(const QByteArray& name, const QByteArray& head, const QByteArray& unit, qint64 count,
                      const QByteArray& tail)
{
    const qint64 size = head.size() + unit.size() * count + tail.size();
    Deflater deflater;
    quint32 crc = Crc32(head);
    for (const char byte : head + unit)
        deflater.Literal(byte);
    for (qint64 left = unit.size() * (count - 1); left > 0;) {
        const int length = int(std::min<qint64>(left, 258));
        if (length < 3) {
            for (int i = 0; i < length; ++i)
                deflater.Literal(unit[i]);
        } else {
            deflater.Copy(length, int(unit.size()));
        }
        left -= length;
    }
    // The content repeats, so its check sum is that of repeated pieces.
    const QByteArray piece = unit.repeated(std::max<qsizetype>(1, (1 << 20) / unit.size()));
    qint64 done = 0;
    for (; done + piece.size() <= unit.size() * count; done += piece.size())
        crc = Crc32(piece, crc);
    crc = Crc32(unit.repeated((unit.size() * count - done) / unit.size()), crc);
    for (const char byte : tail)
        deflater.Literal(byte);
    return {name, deflater.Finish(), Crc32(tail, crc), quint32(size)};
}

/// An entry of the unit after the head, written as often as fits just under the limit of an entry.
inline Entry Filling(const QByteArray& name, const QByteArray& head, const QByteArray& unit,
                     const QByteArray& tail = {})
{
    constexpr qint64 kRoom = kMaxEntryBytes - (64 << 10);
    return Repeated(name, head, unit, (kRoom - head.size() - tail.size()) / unit.size(), tail);
}

inline Entry Small(const QByteArray& name, const QByteArray& content)
{
    Deflater deflater;
    for (const char byte : content)
        deflater.Literal(byte);
    return {name, deflater.Finish(), Crc32(content), quint32(content.size())};
}

inline void Put(QByteArray& bytes, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes += char(value >> (8 * i));
}

/// A ZIP archive of the entries, each deflated, with sizes and check sums as they are.
inline QByteArray Zipped(const QList<Entry>& entries)
{
    QByteArray bytes, directory;
    for (const Entry& entry : entries) {
        const auto header = [&](QByteArray& to, bool central) {
            Put(to, central ? 0x02014b50 : 0x04034b50, 4);
            if (central)
                Put(to, 20, 2);
            for (const quint32 value : {20u, 0u, 8u, 0u, 0u})
                Put(to, value, 2);
            Put(to, entry.crc, 4);
            Put(to, quint32(entry.deflated.size()), 4);
            Put(to, entry.size, 4);
            Put(to, quint32(entry.name.size()), 2);
            Put(to, 0, 2);
            if (central) {
                for (int i = 0; i < 3; ++i)
                    Put(to, 0, 2); // No comment, the first disk, no internal attributes.
                Put(to, 0, 4);
                Put(to, quint32(bytes.size()), 4);
            }
            to += entry.name;
        };
        header(directory, true);
        header(bytes, false);
        bytes += entry.deflated;
    }
    const quint32 offset = quint32(bytes.size());
    bytes += directory;
    Put(bytes, 0x06054b50, 4);
    Put(bytes, 0, 4);
    Put(bytes, quint32(entries.size()), 2);
    Put(bytes, quint32(entries.size()), 2);
    Put(bytes, quint32(directory.size()), 4);
    Put(bytes, offset, 4);
    Put(bytes, 0, 2);
    return bytes;
}

inline Entry Blanks(const QByteArray& name, qint64 count)
{
    return Repeated(name, {}, " ", count, {});
}

/// The entry with headers that understate what it holds.
inline Entry ClaimingLittle(Entry entry)
{
    entry.size = 100;
    return entry;
}

inline QList<Entry> ManyEntries(int count)
{
    QList<Entry> entries{Small("manifest.xml", "<manifest/>")};
    for (int i = 1; i < count; ++i)
        entries += Small(QString("p%1.png").arg(i).toUtf8(), {});
    return entries;
}

/// A page with one label whose caption uses an entity so many times. Parameter entities are expanded in the
/// declaration itself.
inline QByteArray WithEntity(const QByteArray& root, bool parameter)
{
    const QByteArray value(4000, 'x');
    QByteArray xml = "<?xml version=\"1.0\"?>\n<!-- made -->\n<!DOCTYPE " + root + " [\n";
    xml += parameter ? "<!ENTITY % p \"<!ENTITY a '" + value + "'>\">" + QByteArray("%p;").repeated(100'000)
                     : "<!ENTITY a \"" + value + "\">";
    xml += "]>\n<" + root + "><objects><object objectID='0'><text><p>";
    return xml + QByteArray("&a;").repeated(250'000) + "</p></text></object></objects></" + root + ">";
}

/// The document with its comment grown past the pieces that a reader decodes at a time, in ISO-8859-1 when
/// asked, with the same lines.
inline QByteArray WithLongComment(const QByteArray& xml, bool latin1)
{
    const QByteArray comment = "<!-- " + QByteArray(latin1 ? "\xe9" : "\xc3\xa9").repeated(300'000) + " -->";
    QByteArray document = QByteArray(xml).replace("<!-- made -->", comment);
    return latin1 ? document.replace("<?xml version=\"1.0\"?>",
                                     "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>")
                  : document;
}

/// A PNG file of no pixels whose header claims the size, of eight or sixteen bits a channel.
inline QByteArray Png(quint32 width, quint32 height, bool interlaced = false, int depth = 8)
{
    QByteArray header = "IHDR";
    Put(header, qToBigEndian(width), 4);
    Put(header, qToBigEndian(height), 4);
    header += char(depth);
    header += QByteArray("\x06\0\0", 3); // Red, green, blue and alpha.
    header += char(interlaced);
    QByteArray png = "\x89PNG\r\n\x1a\n";
    // A few bytes of pixels, far fewer than the header claims.
    for (const QByteArray& chunk :
         {header, "IDAT" + qCompress(QByteArray(64, '\0')).mid(4), QByteArray("IEND")}) {
        Put(png, qToBigEndian(quint32(chunk.size() - 4)), 4);
        png += chunk;
        Put(png, qToBigEndian(Crc32(chunk)), 4);
    }
    return png;
}

/// Where the segment of the JPEG marker begins, or -1.
inline qsizetype JpegSegment(const QByteArray& jpeg, quint8 marker)
{
    for (qsizetype at = 2; at + 4 <= jpeg.size() && quint8(jpeg[at]) == 0xff;
         at += 2 + qFromBigEndian<quint16>(jpeg.data() + at + 2)) {
        if (quint8(jpeg[at + 1]) == marker)
            return at;
    }
    return -1;
}

enum class JpegScans { Baseline, Progressive, OneComponentEach };

/// A JPEG photo of 16 x 16 pixels whose frame header claims the size, grey or in colour. Its scans are one of
/// all components, progressive, or, from a first scan of one component, one of each.
inline QByteArray Jpeg(quint16 width, quint16 height, bool colour, JpegScans scans)
{
    QImage image(16, 16, colour ? QImage::Format_RGB32 : QImage::Format_Grayscale8);
    image.fill(colour ? QColor(Qt::darkCyan) : QColor(Qt::gray));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(scans == JpegScans::Progressive);
    writer.write(image);
    QByteArray jpeg = buffer.data();
    // After the marker, the length and the precision come the height and the width.
    const qsizetype frame = JpegSegment(jpeg, scans == JpegScans::Progressive ? 0xc2 : 0xc0);
    qToBigEndian(height, jpeg.data() + frame + 5);
    qToBigEndian(width, jpeg.data() + frame + 7);
    if (scans == JpegScans::OneComponentEach) {
        // The scan's length, its number of components and a selector for each.
        const qsizetype scan = JpegSegment(jpeg, 0xda);
        jpeg.remove(scan + 7, 2 * (jpeg[scan + 4] - 1));
        jpeg[scan + 4] = 1;
        qToBigEndian(quint16(8), jpeg.data() + scan + 2);
    }
    return jpeg;
}

/// A GIF file whose logical screen and first frame claim the sizes, with a pixel or two of data.
inline QByteArray Gif(quint16 screenWidth, quint16 screenHeight, quint16 frameWidth, quint16 frameHeight)
{
    QByteArray gif = "GIF89a";
    Put(gif, screenWidth, 2);
    Put(gif, screenHeight, 2);
    gif += QByteArray("\x80\0\0\0\0\0\xff\xff\xff", 9); // A global table of black and white.
    gif += ',';
    Put(gif, 0, 4);
    Put(gif, frameWidth, 2);
    Put(gif, frameHeight, 2);
    gif += QByteArray("\0\x02\x02\x44\x01\0", 6); // Codes of two bits, one block of two bytes, its end.
    return gif + ';';
}

/// A bitmap's header and a few bytes of pixels, as an icon holds it: a BMP file without the file's header.
inline QByteArray BitmapInfo(qint32 width, qint32 height, int bits, bool runLength = false)
{
    const int colours = bits <= 8 ? 1 << bits : 0;
    QByteArray info;
    Put(info, 40, 4);
    Put(info, quint32(width), 4);
    Put(info, quint32(height), 4);
    Put(info, 1, 2);
    Put(info, bits, 2);
    Put(info, runLength ? (bits == 4 ? 2 : 1) : 0, 4);
    for (const quint32 value : {0u, 2835u, 2835u, quint32(colours), 0u})
        Put(info, value, 4);
    info += QByteArray(4 * colours, '\x7f');
    // A run-length bitmap that ends at once.
    return info + (runLength ? QByteArray("\0\1", 2) : QByteArray(16, '\0'));
}

/// A BMP file whose header claims the size, of so many bits a pixel, run-length encoded where it says so.
inline QByteArray Bmp(qint32 width, qint32 height, int bits, bool runLength = false)
{
    const QByteArray info = BitmapInfo(width, height, bits, runLength);
    const int colours = bits <= 8 ? 1 << bits : 0;
    QByteArray bmp = "BM";
    Put(bmp, 14 + info.size(), 4);
    Put(bmp, 0, 4);
    Put(bmp, 14 + 40 + 4 * colours, 4);
    return bmp + info;
}

/// An icon file whose one entry claims 16 x 16 pixels and holds the picture: a PNG file or a bitmap's header
/// and pixels, of twice its height for the mask.
inline QByteArray Ico(const QByteArray& picture)
{
    QByteArray ico;
    for (const quint32 value : {0u, 1u, 1u})
        Put(ico, value, 2);
    ico += QByteArray("\x10\x10\0\0", 4);
    Put(ico, 1, 2);
    Put(ico, 32, 2);
    Put(ico, quint32(picture.size()), 4);
    Put(ico, 22, 4);
    return ico + picture;
}

/// A page of images of the pictures, eight in a row.
inline QByteArray ImagePage(const QByteArrayList& pictures)
{
    QByteArray objects;
    for (int i = 0; i < pictures.size(); ++i) {
        objects += QString("<object objectID='%1' x='%2' y='%3' width='150' height='150'><properties image='")
                       .arg(int(KindId::Image))
                       .arg(i % 8 * 160)
                       .arg(i / 8 * 160)
                       .toUtf8()
                   + pictures[i] + "'/></object>";
    }
    return "<kanvix><objects>" + objects + "</objects></kanvix>";
}

struct NamedPicture
{
    QByteArray name;
    QByteArray bytes;
};

/// Pictures of a few hundred bytes each whose headers claim far more than they hold, one of each kind that
/// the decoders take: whole, they would take gigabytes.
inline QList<NamedPicture> LyingPictures()
{
    return {
        {"claims-8000-square.png", Png(8000, 8000)},
        {"interlaced-claims-8000-square.png", Png(8000, 8000, true)},
        {"frame-of-2-on-a-screen-of-8000.gif", Gif(8000, 8000, 2, 2)},
        {"top-down-claims-8000-square.bmp", Bmp(8000, -8000, 24)},
        {"run-length-claims-8000-square.bmp", Bmp(8000, 8000, 8, true)},
        {"icon-holding-a-png-of-8000.ico", Ico(Png(8000, 8000))},
        {"baseline-claims-65500-square.jpg", Jpeg(65500, 65500, true, JpegScans::Baseline)},
        {"progressive-grey-claims-20000-square.jpg", Jpeg(20000, 20000, false, JpegScans::Progressive)},
        {"progressive-claims-20000-square.jpg", Jpeg(20000, 20000, true, JpegScans::Progressive)},
        {"scan-by-channel-claims-20000-square.jpg", Jpeg(20000, 20000, true, JpegScans::OneComponentEach)},
    };
}

/// A package of one page that shows the pictures.
inline QByteArray PicturePackage(const QList<NamedPicture>& pictures)
{
    QByteArrayList names;
    QList<Entry> entries;
    for (const NamedPicture& picture : pictures) {
        names += picture.name;
        entries += Small(picture.name, picture.bytes);
    }
    entries.prepend(Small("page0.xml", ImagePage(names)));
    entries.prepend(Small("manifest.xml", "<manifest><file/></manifest>"));
    return Zipped(entries);
}

inline QByteArray Gzipped(const Entry& entry)
{
    QByteArray bytes("\x1f\x8b\x08\0\0\0\0\0\0\xff", 10);
    bytes += entry.deflated;
    Put(bytes, entry.crc, 4);
    Put(bytes, entry.size, 4);
    return bytes;
}

inline const QByteArray kSvgStart = "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>";

/// The document in UTF-7, which its XML declaration names.
inline QByteArray InUtf7(const QByteArray& xml)
{
    const QByteArray declaration = "<?xml version=\"1.0\"?>";
    const QByteArray body = xml.startsWith(declaration) ? xml.mid(declaration.size()) : xml;
    return "<?xml version=\"1.0\" encoding=\"UTF-7\"?>" + Utf7(QString::fromUtf8(body));
}

/// An SVG document in place of the page's root.
inline QByteArray AsSvg(const QByteArray& page)
{
    return QByteArray(page)
        .replace("<svg>", kSvgStart)
        .replace("<objects><object objectID='0'>", "")
        .replace("</object></objects>", "");
}

// Pictures whose text, comments, profiles or scans would ask a decoder for far more than their pixels.

/// A PNG chunk of the type and data, after its length and before its check sum.
inline QByteArray PngChunk(const QByteArray& type, const QByteArray& data)
{
    QByteArray chunk;
    Put(chunk, qToBigEndian(quint32(data.size())), 4);
    chunk += type + data;
    Put(chunk, qToBigEndian(Crc32(type + data)), 4);
    return chunk;
}

/// The PNG file with the chunks put after its header, and others before its end.
inline QByteArray WithPngChunks(QByteArray png, const QByteArray& afterHeader,
                                const QByteArray& beforeEnd = {})
{
    constexpr int kHeaderEnd = 8 + 12 + 13;
    png.insert(png.size() - 12, beforeEnd);
    return png.insert(kHeaderEnd, afterHeader);
}

/// A zlib stream of so many bytes of one letter: libpng caps what one chunk inflates to near 8 MB.
inline QByteArray ZlibOfLetters(qsizetype count)
{
    return qCompress(QByteArray(count, 'a'), 9).mid(4);
}

enum class PngText { Plain, Compressed, International };

/// A text chunk whose text is so many letters, deflated where the kind is.
inline QByteArray PngTextChunk(PngText kind, qsizetype letters)
{
    switch (kind) {
    case PngText::Plain:
        return PngChunk("tEXt", QByteArray("Comment\0", 8) + QByteArray(letters, 'a'));
    case PngText::Compressed:
        return PngChunk("zTXt", QByteArray("Comment\0\0", 9) + ZlibOfLetters(letters));
    case PngText::International:
        // Compressed, by deflate, with no language and no translated keyword.
        return PngChunk("iTXt", QByteArray("Comment\0\1\0\0\0", 12) + ZlibOfLetters(letters));
    }
    return {};
}

/// The image as Qt writes it in the format.
inline QByteArray Written(const QImage& image, const char* format, bool progressive = false)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return buffer.data();
}

/// A photo of 40 x 30 pixels that Qt wrote in the format, with the colour profile of sRGB where asked.
inline QByteArray SmallPhoto(const char* format, bool progressive = false, bool profile = false)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    if (profile)
        image.setColorSpace(QColorSpace::SRgb);
    return Written(image, format, progressive);
}

/// A JPEG segment of the marker and data, after its length.
inline QByteArray JpegMarkerSegment(quint8 marker, const QByteArray& data)
{
    QByteArray segment("\xff");
    segment += char(marker);
    Put(segment, qToBigEndian(quint16(data.size() + 2)), 2);
    return segment + data;
}

/// The JPEG file with the segments put after its start.
inline QByteArray WithJpegSegments(QByteArray jpeg, const QByteArray& segments)
{
    return jpeg.insert(2, segments);
}

/// The JPEG file with its last scan, header and data, repeated so many times more before its end.
inline QByteArray WithLastScanRepeated(QByteArray jpeg, int times)
{
    const qsizetype end = jpeg.size() - 2;
    const qsizetype last = jpeg.lastIndexOf("\xff\xda");
    return jpeg.insert(end, jpeg.mid(last, end - last).repeated(times));
}

/// How many scans the JPEG file has.
inline int JpegScanCount(const QByteArray& jpeg)
{
    return int(jpeg.count("\xff\xda"));
}

/// An entry of the content, deflated by zlib: large content that repeats far apart.
inline Entry Deflated(const QByteArray& name, const QByteArray& content)
{
    z_stream stream{};
    deflateInit2(&stream, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    QByteArray out(deflateBound(&stream, uLong(content.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.data()));
    stream.avail_in = uInt(content.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return {name, out, Crc32(content), quint32(content.size())};
}

/// A package of one page that shows the picture, its entry deflated by zlib.
inline QByteArray DeflatedPicturePackage(const QByteArray& name, const QByteArray& picture)
{
    return Zipped({Small("manifest.xml", "<manifest><file/></manifest>"),
                   Small("page0.xml", ImagePage({name})), Deflated(name, picture)});
}

/// A PNG of 900 chunks of text, deflated or international, each inflating to 7.9 MB.
inline QByteArray PngOfInflatingText(PngText kind)
{
    return WithPngChunks(SmallPhoto("png"), PngTextChunk(kind, 7'900'000).repeated(900));
}

/// A PNG of 15 plain chunks of text of 7.9 MB.
inline QByteArray PngOfLongText()
{
    return WithPngChunks(SmallPhoto("png"), PngTextChunk(PngText::Plain, 7'900'000).repeated(15));
}

/// A photo of one colour after 320 KiB of metadata in padding segments, as cameras that store depth maps
/// write it: its size lies far past the head of the file.
inline QByteArray PhotoAfterMetadata(const QColor& color, const QSize& size)
{
    constexpr int kSegments = 5;
    constexpr qsizetype kLongestSegmentData = 65'533;
    QImage photo(size, QImage::Format_RGB32);
    photo.fill(color);
    return WithJpegSegments(
        Written(photo, "jpeg"),
        JpegMarkerSegment(0xe1, QByteArray(kLongestSegmentData, 'x')).repeated(kSegments));
}

/// A JPEG of 1,900 comments of 64 KB.
inline QByteArray JpegOfLongComments()
{
    return WithJpegSegments(SmallPhoto("jpeg"),
                            JpegMarkerSegment(0xfe, QByteArray(65'000, 'a')).repeated(1'900));
}

/// A progressive JPEG that claims 8000 x 8000 pixels, whose last scan repeats 20,000 times.
inline QByteArray JpegOfRepeatedScans()
{
    return WithLastScanRepeated(Jpeg(8000, 8000, false, JpegScans::Progressive), 20'000);
}

/// How many units make the 32 MiB of a picture's padding: far past the head of a file, whose reading on the
/// window's thread would freeze it for a second or more.
inline qsizetype FillOfAnEntry(qsizetype unit)
{
    return (qsizetype(32) << 20) / unit;
}

/// A small photo whose scan goes on in the unit, repeated: bytes of fill, or restart markers.
inline QByteArray JpegPaddedInItsScan(const QByteArray& unit)
{
    QByteArray jpeg = SmallPhoto("jpeg");
    return jpeg.insert(jpeg.size() - 2, unit.repeated(FillOfAnEntry(unit.size())));
}

/// A small picture whose pixels come after 11 million empty chunks of pixels.
inline QByteArray PngOfEmptyPixelChunks()
{
    QByteArray chunk("\0\0\0\0IDAT", 8);
    Put(chunk, qToBigEndian(quint32(crc32(0, reinterpret_cast<const Bytef*>("IDAT"), 4))), 4);
    return WithPngChunks(SmallPhoto("png"), chunk.repeated(11'000'000));
}

/// A small picture in a text format whose header holds that much comment or string before its size.
inline QByteArray PortableMapOfLongComment()
{
    return "P6\n#" + QByteArray(FillOfAnEntry(1), 'c') + "\n2 1\n255\n" + QByteArray(6, '\x7f');
}
inline QByteArray PixmapOfLongString()
{
    return "/* XPM */\nstatic char* p[] = {\n\"2 1 1 1" + QByteArray(FillOfAnEntry(1), ' ')
           + "\",\n\"a c #ff0000\",\n\"aa\"};\n";
}
inline QByteArray DrawingAfterLongComment()
{
    return "<!--" + QByteArray(FillOfAnEntry(1), 'c') + "-->" + kSvgStart
           + "<rect width='5' height='5'/></svg>";
}

} // namespace kanvix::test
