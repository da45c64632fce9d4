#include "base/picture/Picture.h"

#include "base/Limits.h"
#include "base/picture/PictureHelper.h"
#include "base/picture/PictureStore.h"
#include "support/Support.h"

#include <QBuffer>
#include <QImageWriter>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace kanvix::test {
namespace {

int CountPixels(const QImage& image, const std::function<bool(QRgb)>& matches)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += matches(image.pixel(x, y));
    }
    return count;
}

} // namespace

TEST(Picture, TheIconLibraryIsCompleteAndInked)
{
    const QStringList names = QDir(":/Icon/").entryList(QDir::Files);
    EXPECT_EQ(names.size(), 196);
    for (const QString& name : names) {
        const QImage icon(":/Icon/" + name);
        EXPECT_EQ(icon.size(), QSize(32, 32)) << qPrintable(name);
        EXPECT_GT(CountPixels(icon, [](QRgb pixel) { return qAlpha(pixel) > 128; }), 10) << qPrintable(name);
    }
}

TEST(Picture, StaysSharpWhenZoomedAndTakesItsTint)
{
    QImage image(330, 330, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(10, 10);
    Picture(":/Icon/triangle up1").Draw(painter, QPointF(0.33, 0.33), Qt::red);
    painter.end();

    const int solid = CountPixels(image, [](QRgb pixel) { return pixel == qRgb(255, 0, 0); });
    const int soft = CountPixels(image, [](QRgb pixel) { return qAlpha(pixel) > 0; }) - solid;
    EXPECT_GT(solid, 10'000);
    EXPECT_LT(soft, solid / 15);
}

TEST(Picture, FilesLoadByContentAndTurnGrey)
{
    const Picture red(MakeFile("misnamed.jpg", PngBytes(Qt::red, {30, 20})));
    EXPECT_EQ(red.Size(), QSize(30, 20));
    EXPECT_EQ(red.Grayed().Render({30, 20}).pixel(1, 1), qRgb(87, 87, 87));
    EXPECT_EQ(Picture(MakeFile("a.SVG", R"(<svg width="7" height="9"/>)")).Size(), QSize(7, 9));
    EXPECT_TRUE(Picture(MakeFile("broken.png", "no picture")).IsNull());
    const Picture orange(MakeFile("mono.png", MonoPngBytes(QColor(255, 165, 0), {300, 200})));
    EXPECT_EQ(orange.Render({30, 20}).pixel(1, 1), qRgb(255, 165, 0));
    EXPECT_TRUE(Picture(MakeFile("broken.svg", "no picture")).IsNull());
    // A drawing under the name of a raster file turns grey as one; one named as a drawing stays as it is.
    const QByteArray drawing = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">)"
                               R"(<rect width="4" height="4" fill="red"/></svg>)";
    EXPECT_EQ(Picture(MakeFile("drawing.png", drawing)).Grayed().Render({4, 4}).pixel(1, 1),
              qRgb(87, 87, 87));
    EXPECT_EQ(Picture(MakeFile("drawing.svg", drawing)).Grayed().Render({4, 4}).pixel(1, 1), qRgb(255, 0, 0));
}

TEST(Picture, AFileIsDecodedOffTheThreadAtTheSizeItIsDrawn)
{
    PictureStore& store = PictureStore::Instance();
    const struct
    {
        const char* name;
        QByteArray file;
        QSizeF target;
        qreal zoom;
        QSize rendering;
        int bytesPerPixel;
        QRgb colour;
    } rows[] = {
        {"a large picture drawn small",
         RgbPngBytes(Qt::red, {1200, 600}),
         {120, 60},
         1,
         {120, 60},
         4,
         qRgb(255, 0, 0)},
        {"the same, zoomed in",
         RgbPngBytes(Qt::red, {1200, 600}),
         {120, 60},
         2,
         {240, 120},
         4,
         qRgb(255, 0, 0)},
        {"a small picture drawn large",
         RgbPngBytes(Qt::blue, {40, 20}),
         {400, 200},
         1,
         {40, 20},
         4,
         qRgb(0, 0, 255)},
        {"a grey 48-megapixel photo",
         JpegBytes(Qt::gray, {8000, 6000}),
         {400, 300},
         1,
         {400, 300},
         1,
         qRgb(160, 160, 160)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Picture picture(MakeFile("picture", row.file));
        ASSERT_FALSE(picture.IsNull());
        const qint64 held = store.HeldBytes();
        store.TakePeakDecodingBytes();
        QImage device(800, 800, QImage::Format_RGB32);
        device.fill(Qt::white);
        QPainter painter(&device);
        painter.scale(row.zoom, row.zoom);
        EXPECT_FALSE(picture.Draw(painter, QRectF({}, row.target))) << "not yet decoded";
        EXPECT_EQ(device.pixel(10, 10), qRgb(255, 255, 255));
        ASSERT_TRUE(PicturesArrive());
        EXPECT_EQ(store.HeldBytes() - held,
                  qint64(row.rendering.width()) * row.rendering.height() * row.bytesPerPixel);
        // Whole, the photo would take 192 MB.
        EXPECT_LT(store.TakePeakDecodingBytes(), 16 << 20);
        EXPECT_TRUE(picture.Draw(painter, QRectF({}, row.target)));
        EXPECT_LE(std::abs(qRed(device.pixel(10, 10)) - qRed(row.colour)), 2);
        EXPECT_LE(std::abs(qBlue(device.pixel(10, 10)) - qBlue(row.colour)), 2);
    }
}

TEST(Picture, ADecodeCountsWithinTheBudgetAsMuchAsItsDecoderTakes)
{
    QImage photo(3000, 3000, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.write(photo);
    const Picture picture(MakeFile("progressive.jpg", buffer.data()));
    PictureStore& store = PictureStore::Instance();
    store.TakePeakDecodingBytes();
    EXPECT_EQ(picture.Render({300, 300}).size(), QSize(300, 300));
    // Though it yields 360 KB, it keeps the coefficients of every block of its channels, at least 27 MB.
    EXPECT_GE(store.TakePeakDecodingBytes(), (375 * 375 + 2 * 188 * 188) * 128);
}

TEST(Picture, TheRenderingsOfManyLargePicturesStayWithinTheirBudget)
{
    PictureStore& store = PictureStore::Instance();
    const qint64 budget = qint64(kMaxRenderedPictureMegabytes) << 20;
    const QByteArray file = RgbPngBytes(Qt::red, {2048, 2048});
    QList<Picture> pictures;
    for (int i = 0; i < 20; ++i) {
        pictures += Picture(MakeFile(QString("p%1.png").arg(i), file));
        EXPECT_EQ(pictures.last().Render({2048, 2048}).pixel(7, 7), qRgb(255, 0, 0));
        EXPECT_LE(store.HeldBytes(), budget);
    }
    EXPECT_GT(store.HeldBytes(), budget / 2);
    // The least recently drawn made room, and decode again.
    EXPECT_EQ(pictures.first().Render({2048, 2048}).pixel(7, 7), qRgb(255, 0, 0));
    pictures.clear();
    EXPECT_EQ(store.HeldBytes(), 0) << "the renderings go with their pictures";
}

TEST(Picture, OneThatFailsToDecodeTurnsNullAndSaysSo)
{
    const QString path = MakeFile("cut.png", RgbPngBytes(Qt::red, {500, 500}).first(60));
    const Picture picture(path);
    EXPECT_FALSE(picture.IsNull()) << "its header is sound";
    QStringList ready;
    const QMetaObject::Connection told = QObject::connect(
        &PictureStore::Instance(), &PictureStore::signal_Ready, [&](const QString& file) { ready += file; });
    QImage device(100, 100, QImage::Format_RGB32);
    QPainter painter(&device);
    EXPECT_FALSE(picture.Draw(painter, QRectF(0, 0, 50, 50)));
    ASSERT_TRUE(PicturesArrive());
    EXPECT_EQ(ready, QStringList{path});
    EXPECT_TRUE(picture.IsNull());
    EXPECT_FALSE(CanDecodePicture(path));
    QObject::disconnect(told);
}

TEST(Picture, DecodesWithinTheBoundAtSomeSizeOrNotAtAll)
{
    const struct
    {
        const char* name;
        QByteArray file;
        bool decodes;
    } rows[] = {
        {"144 MB decoded", RgbPngBytes(Qt::red, {6000, 6000}), true},
        {"324 MB decoded", MonoPngBytes(Qt::red, {9000, 9000}), false},
        {"a photo of 48 megapixels", JpegBytes(Qt::gray, {8000, 6000}), true},
        {"a photo of 432 MB whole, which decodes at a smaller size", JpegBytes(Qt::gray, {12000, 9000}),
         true},
        {"no picture", "no picture", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = MakeFile("picture", row.file);
        EXPECT_EQ(CanDecodePicture(path), row.decodes);
        EXPECT_EQ(Picture(path).IsNull(), !row.decodes);
    }
}

TEST(Picture, ANamedPipeIsNoPictureAndIsNeverOpened)
{
    const QString pipe = TempPath("pipe.png");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // Should anything open the pipe to read, this lets it go on, and tells.
    std::atomic<bool> done = false;
    std::atomic<bool> opened = false;
    std::thread writer([&] {
        while (!done) {
            if (const int descriptor = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
                descriptor >= 0) {
                opened = true;
                ::close(descriptor);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    EXPECT_TRUE(Picture(pipe).IsNull());
    EXPECT_TRUE(ReadImage(pipe).isNull());
    PictureRequest request;
    request.path = pipe;
    EXPECT_TRUE(PictureHelpers::Instance().Run(request).image.isNull());
    done = true;
    writer.join();
    EXPECT_FALSE(opened);
}

} // namespace kanvix::test
