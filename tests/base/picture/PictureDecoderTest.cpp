// What decoding a picture takes is counted from its headers, as each of Qt's decoders really spends it.

#include "base/picture/PictureDecoder.h"

#include "base/Limits.h"
#include "support/HostileFiles.h"
#include "support/Support.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>

namespace kanvix::test {
namespace {

constexpr qint64 kMiB = 1 << 20;
constexpr qint64 kBound = qint64(kMaxPictureMegabytes) * kMiB;

QImage Filled(const QSize& size, QImage::Format format)
{
    QImage image(size, format);
    image.fill(Qt::darkCyan);
    return image;
}

std::optional<PictureDecoder> DecoderOf(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const std::optional<PictureDecoder> decoder = PictureDecoder::Read(buffer);
    EXPECT_EQ(buffer.pos(), 0) << "the headers are read, and the device goes back";
    return decoder;
}

// A PNG file of 7 x 5 pixels of zeros, with a palette where its colour type needs one, and transparency where
// asked.
QByteArray PngOf(int colour, int depth, bool interlaced, bool transparency)
{
    QByteArray header;
    Put(header, qToBigEndian(quint32(7)), 4);
    Put(header, qToBigEndian(quint32(5)), 4);
    header += char(depth);
    header += char(colour);
    header += QByteArray(2, '\0');
    header += char(interlaced);
    QByteArray png = "\x89PNG\r\n\x1a\n" + PngChunk("IHDR", header);
    if (colour == 3)
        png += PngChunk("PLTE", QByteArray(3 * 4, '\x40'));
    if (transparency)
        png += PngChunk("tRNS", QByteArray(colour == 2 ? 6 : colour == 0 ? 2 : 1, '\0'));
    // Rows of zeros, each after its filter, enough for every pass.
    return png + PngChunk("IDAT", qCompress(QByteArray(7 * 8 * 5 * 2 + 40, '\0')).mid(4))
           + PngChunk("IEND", {});
}

QImage DecodedWhole(const PictureDecoder& decoder, const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return decoder.Decode(buffer);
}

} // namespace

TEST(PictureDecoder, CountsWhatEachDecoderKeepsAndYieldsFromTheHeaders)
{
    const struct
    {
        const char* name;
        QByteArray file;
        QSize pixels;
        QSize size;
        /// What the decoder itself takes at least, as measured.
        qint64 atLeast;
        bool fits;
    } rows[] = {
        {"a PNG decodes whole", Png(6000, 4000), {60, 40}, {6000, 4000}, 6000 * 4000 * 4, true},
        {"interlaced, the same", Png(6000, 4000, true), {60, 40}, {6000, 4000}, 6000 * 4000 * 4, true},
        {"of sixteen bits a channel, eight bytes a pixel, made four in place to be scaled",
         Png(6000, 4000, false, 16),
         {60, 40},
         {6000, 4000},
         qint64(6000) * 4000 * 8,
         true},
        {"of sixteen bits a channel, too large even so",
         Png(6000, 6000, false, 16),
         {60, 60},
         {6000, 6000},
         qint64(6000) * 6000 * 8,
         false},
        {"a GIF's first frame decodes onto its logical screen",
         Gif(8000, 8000, 2, 2),
         {150, 150},
         {8000, 8000},
         8000 * 8000 * 4,
         true},
        {"a GIF's frame larger than its screen is cut to it",
         Gif(10, 10, 8000, 8000),
         {},
         {10, 10},
         400,
         true},
        {"a GIF with no screen decodes at its frame",
         Gif(0, 0, 300, 200),
         {},
         {300, 200},
         300 * 200 * 4,
         true},
        {"a bitmap stored from the top down",
         Bmp(8000, -6000, 24),
         {80, 60},
         {8000, 6000},
         8000 * 6000 * 4,
         true},
        {"a bitmap of a palette, turned into four bytes a pixel to be scaled",
         Bmp(8000, 8000, 8, true),
         {80, 80},
         {8000, 8000},
         8000 * 8000 * 5,
         false},
        {"an icon decodes the PNG file of its first entry at its own size",
         Ico(Png(3000, 2000)),
         {30, 20},
         {3000, 2000},
         3000 * 2000 * 4,
         true},
        {"an icon's bitmap decodes at the size of its entry",
         Ico(BitmapInfo(30000, 60000, 32)),
         {},
         {16, 16},
         16 * 16 * 4,
         true},
        {"a baseline JPEG decodes at an eighth",
         Jpeg(65500, 65500, true, JpegScans::Baseline),
         {150, 150},
         {65500, 65500},
         qint64(8188) * 8188 * 4,
         false},
        {"a baseline JPEG of a third of that fits",
         Jpeg(20000, 20000, true, JpegScans::Baseline),
         {150, 150},
         {20000, 20000},
         2500 * 2500 * 4,
         true},
        {"a progressive JPEG keeps 128 bytes a block",
         Jpeg(20000, 20000, false, JpegScans::Progressive),
         {150, 150},
         {20000, 20000},
         2500 * 2500 * 128,
         false},
        {"in colour, and its colour at half the size",
         Jpeg(20000, 20000, true, JpegScans::Progressive),
         {150, 150},
         {20000, 20000},
         (2500 * 2500 + 2 * 1250 * 1250) * qint64(128),
         false},
        {"at 65500 square, 8 GiB",
         Jpeg(65500, 65500, false, JpegScans::Progressive),
         {150, 150},
         {65500, 65500},
         qint64(8188) * 8188 * 128,
         false},
        {"a small progressive photo fits",
         Jpeg(3000, 3000, true, JpegScans::Progressive),
         {300, 300},
         {3000, 3000},
         (375 * 375 + 2 * 188 * 188) * 128,
         true},
        {"a sequential JPEG of a scan for each channel keeps its blocks too",
         Jpeg(20000, 20000, true, JpegScans::OneComponentEach),
         {150, 150},
         {20000, 20000},
         (2500 * 2500 + 2 * 1250 * 1250) * qint64(128),
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<PictureDecoder> decoder = DecoderOf(row.file);
        ASSERT_TRUE(decoder);
        EXPECT_EQ(decoder->Size(), row.size);
        const qint64 cost = decoder->Cost(row.pixels);
        EXPECT_GE(cost, row.atLeast);
        // Not much more, either.
        EXPECT_LE(cost, row.atLeast * 2 + kMiB);
        EXPECT_EQ(decoder->Fits(row.pixels), row.fits);
        EXPECT_EQ(cost <= kBound, row.fits);
    }
}

TEST(PictureDecoder, RefusesWhatIsNoPictureOrWhatNoDecoderReads)
{
    QByteArray twelveBits = Jpeg(100, 100, true, JpegScans::Baseline);
    twelveBits[JpegSegment(twelveBits, 0xc0) + 4] = 12;
    const struct
    {
        const char* name;
        QByteArray file;
    } rows[] = {
        {"no picture", "no picture"},
        {"a JPEG cut in its headers", Jpeg(100, 100, true, JpegScans::Baseline).first(100)},
        {"a JPEG of twelve bits a sample", twelveBits},
        {"a GIF without a frame", QByteArray("GIF89a\x10\0\x10\0\0\0\0;", 14)},
        {"an icon without entries", QByteArray("\0\0\1\0\0\0", 6)},
        {"a PNG file of no pixels", Png(0, 10)},
        // Drawn from its checked text, never by Qt's own reader, which would expand its entities.
        {"an SVG document", "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><rect width='10' "
                            "height='10'/></svg>"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(DecoderOf(row.file));
    }
}

// What Qt's reader yields, whatever the header it reports says, is within the count.
TEST(PictureDecoder, TheCountCoversWhatQtYieldsAndTheDecodeGivesTheSizeAsked)
{
    const QImage photo = Filled({600, 400}, QImage::Format_RGB32);
    const struct
    {
        const char* name;
        QByteArray file;
        QSize pixels;
    } rows[] = {
        {"a PNG file", Written(photo, "png"), {60, 40}},
        {"of sixteen bits a channel", Written(photo.convertToFormat(QImage::Format_RGBA64), "png"), {60, 40}},
        {"of a palette", Written(photo.convertToFormat(QImage::Format_Indexed8), "png"), {60, 40}},
        {"a bitmap", Written(photo, "bmp"), {60, 40}},
        {"stored from the top down", Bmp(600, -400, 24), {60, 40}},
        {"a grey photo", Written(photo.convertToFormat(QImage::Format_Grayscale8), "jpeg"), {70, 30}},
        {"a progressive photo", Written(photo, "jpeg", true), {70, 30}},
        {"a GIF whose frame is of two pixels", Gif(600, 400, 2, 2), {60, 40}},
        {"an icon holding a PNG file", Ico(Written(photo, "png")), {60, 40}},
        {"an icon of a bitmap", Written(photo.scaled(48, 48), "ico"), {16, 16}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<PictureDecoder> decoder = DecoderOf(row.file);
        ASSERT_TRUE(decoder);
        QBuffer buffer;
        buffer.setData(row.file);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        reader.setDecideFormatFromContent(true);
        const QImage whole = reader.read();
        ASSERT_FALSE(whole.isNull());
        EXPECT_EQ(decoder->Size(), whole.size());
        EXPECT_GE(decoder->Cost(), whole.sizeInBytes());
        buffer.seek(0);
        EXPECT_EQ(decoder->Decode(buffer, row.pixels).size(), row.pixels);
    }
}

// The format of a PNG file, and so what it costs, comes from its header as Qt would tell it.
TEST(PictureDecoder, APngFileDecodesInTheFormatQtReportsForItsHeader)
{
    const struct
    {
        int colour;
        QList<int> depths;
        bool transparency;
    } types[] = {
        {0, {1, 2, 4, 8, 16}, false}, {0, {1, 2, 4, 8, 16}, true}, {2, {8, 16}, false}, {2, {8, 16}, true},
        {3, {1, 2, 4, 8}, false},     {3, {1, 2, 4, 8}, true},     {4, {8, 16}, false}, {6, {8, 16}, false},
    };
    for (const auto& type : types) {
        for (const int depth : type.depths) {
            for (const bool interlaced : {false, true}) {
                SCOPED_TRACE(QString("colour type %1, %2 bits, transparency %3, interlaced %4")
                                 .arg(type.colour)
                                 .arg(depth)
                                 .arg(type.transparency)
                                 .arg(interlaced)
                                 .toStdString());
                const QByteArray png = PngOf(type.colour, depth, interlaced, type.transparency);
                const std::optional<PictureDecoder> decoder = DecoderOf(png);
                ASSERT_TRUE(decoder);
                QBuffer buffer;
                buffer.setData(png);
                buffer.open(QIODevice::ReadOnly);
                QImageReader reader(&buffer);
                EXPECT_EQ(decoder->Format(), reader.imageFormat());
                EXPECT_EQ(decoder->Size(), QSize(7, 5));
                EXPECT_EQ(DecodedWhole(*decoder, png).size(), QSize(7, 5));
            }
        }
    }
}

// The decode is shown neither text nor comments, nor metadata that the picture does not need, and walks no
// more blocks than the bound allows; what it needs to be shown, such as its colour profile, it keeps.
TEST(PictureDecoder, ADecodeReadsNoTextAndVisitsABoundedNumberOfBlocks)
{
    const QByteArray png = SmallPhoto("png");
    const QByteArray jpeg = SmallPhoto("jpeg");
    const QByteArray jpegOfProfile = SmallPhoto("jpeg", false, true);
    const QByteArray profile = QColorSpace(QColorSpace::SRgb).iccProfile();
    const QByteArray zlibProfile = qCompress(profile).mid(4);
    const QByteArray progressive = Jpeg(8000, 8000, false, JpegScans::Progressive);
    // Of a million blocks, so many scans are the most that fit.
    const int scans = int(kMaxPictureBlockScans / 1'000'000);
    const struct
    {
        const char* name;
        QByteArray file;
        QSize size;
        bool fits;
        bool profile = false;
    } rows[] = {
        {"a PNG of compressed texts that inflate to 7.9 MB each",
         WithPngChunks(png, PngTextChunk(PngText::Compressed, 7'900'000).repeated(10)),
         {40, 30},
         true},
        {"of international texts after its pixels",
         WithPngChunks(png, {}, PngTextChunk(PngText::International, 7'900'000).repeated(10)),
         {40, 30},
         true},
        {"of plain texts on both sides",
         WithPngChunks(png, PngTextChunk(PngText::Plain, 100'000).repeated(3),
                       PngTextChunk(PngText::Plain, 100'000).repeated(3)),
         {40, 30},
         true},
        {"of a colour profile beside its text",
         WithPngChunks(png, PngChunk("iCCP", QByteArray("sRGB\0\0", 6) + zlibProfile)
                                + PngTextChunk(PngText::Compressed, 1000)),
         {40, 30},
         true,
         true},
        {"of a colour profile past the bound, and a second one",
         WithPngChunks(png, PngChunk("iCCP", QByteArray("large\0\0", 7) + QByteArray(5 << 20, 'x'))
                                + PngChunk("iCCP", QByteArray("sRGB\0\0", 6) + zlibProfile)),
         {40, 30},
         true},
        {"a JPEG of comments of 64 KB",
         WithJpegSegments(jpeg, JpegMarkerSegment(0xfe, QByteArray(65'000, 'a')).repeated(20)),
         {40, 30},
         true},
        {"of EXIF and other data of applications",
         WithJpegSegments(jpeg, JpegMarkerSegment(0xe1, "Exif\0\0" + QByteArray(60'000, 'a'))
                                    + JpegMarkerSegment(0xe2, "FPXR" + QByteArray(60'000, 'a'))
                                    + JpegMarkerSegment(0xed, QByteArray(60'000, 'a'))),
         {40, 30},
         true},
        {"of a colour profile beside a comment",
         WithJpegSegments(jpegOfProfile, JpegMarkerSegment(0xfe, "made")),
         {40, 30},
         true,
         true},
        {"of a colour profile in more parts than the bound holds",
         WithJpegSegments(
             jpeg, JpegMarkerSegment(0xe2, QByteArray("ICC_PROFILE\0\1\x50", 14) + QByteArray(65'000, 'a'))
                       .repeated(80)),
         {40, 30},
         true},
        {"a real progressive photo whose last scan repeats",
         WithLastScanRepeated(SmallPhoto("jpeg", true), 10),
         {40, 30},
         true},
        {"a progressive JPEG of a million blocks in as many scans as fit",
         WithLastScanRepeated(progressive, scans - JpegScanCount(progressive)),
         {8000, 8000},
         true},
        {"and in one more",
         WithLastScanRepeated(progressive, scans + 1 - JpegScanCount(progressive)),
         {8000, 8000},
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<PictureDecoder> decoder = DecoderOf(row.file);
        ASSERT_TRUE(decoder);
        EXPECT_EQ(decoder->Size(), row.size);
        EXPECT_EQ(decoder->Fits(row.size / 8), row.fits);
        // Walking a million blocks again and again takes a second.
        if (row.size.width() > 1000)
            continue;
        const QImage image = DecodedWhole(*decoder, row.file);
        EXPECT_EQ(image.size(), row.size);
        EXPECT_EQ(image.textKeys(), QStringList());
        EXPECT_EQ(image.colorSpace().isValid(), row.profile);
    }
}

TEST(PictureDecoder, ThePictureIsDecodedAtTheLargestSizeThatFits)
{
    // Whole it would take 400 MB; an eighth of it decodes.
    const std::optional<PictureDecoder> photo = DecoderOf(Jpeg(10000, 10000, true, JpegScans::Baseline));
    ASSERT_TRUE(photo);
    EXPECT_FALSE(photo->Fits());
    const QSize largest = photo->LargestFitting();
    EXPECT_TRUE(photo->Fits(largest));
    EXPECT_GE(largest.width(), 5000);
    EXPECT_EQ(largest.width(), largest.height());
    // A picture decoded whole fits at no smaller size, unless it fits whole.
    const std::optional<PictureDecoder> deep = DecoderOf(Png(6000, 6000, false, 16));
    ASSERT_TRUE(deep);
    EXPECT_TRUE(deep->LargestFitting().isEmpty());
}

} // namespace kanvix::test
