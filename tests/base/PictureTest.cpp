#include "base/Picture.h"

#include "support/Support.h"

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
}

} // namespace kanvix::test
