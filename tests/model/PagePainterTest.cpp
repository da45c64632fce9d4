#include "model/Box.h"

namespace kanvix::test {
namespace {

using Decoration = PagePainter::Decoration;

constexpr QColor kPaper(250, 250, 250);

QImage Canvas(const MainDoc& doc, Decoration decoration = Decoration::Frames)
{
    QImage image(100, 80, QImage::Format_RGB32);
    QPainter painter(&image);
    PagePainter(doc, image.size(), 1).Paint(painter, image.rect(), decoration);
    return image;
}

} // namespace

TEST(PagePainter, GridLines)
{
    MainDoc doc;
    const QImage image = Canvas(doc);
    for (int i = 0; i < 80; ++i) {
        EXPECT_EQ(image.pixelColor(i, 10), i % 36 == 0 ? doc.gridColor : kPaper) << i;
        EXPECT_EQ(image.pixelColor(10, i), i == 36 || i == 72 ? doc.gridColor : kPaper) << i;
    }
    doc.gridStepX = 0;
    EXPECT_EQ(Canvas(doc).pixelColor(0, 10), kPaper);
}

TEST(PagePainter, AnEnteredGroupStandsAboveAVeil)
{
    MainDoc doc;
    const GroupPtr group = GroupOf({MakeBox({10, 10, 20, 20})});
    doc.CurrentObjects() = {group, MakeBox({20, 20, 40, 40})};
    doc.EnterGroupEdit(group);
    const QImage image = Canvas(doc);
    EXPECT_EQ(image.pixelColor(25, 25), Qt::black);
    EXPECT_NEAR(image.pixelColor(50, 50).red(), 240 * 200 / 255, 1);
}

TEST(PagePainter, DecorationsFollowTheTool)
{
    MainDoc doc;
    doc.gridShown = false;
    doc.CurrentObjects() = {MakeBox({10, 10, 20, 20})};
    doc.AddToSelection(doc.CurrentObjects(), false);
    doc.guides = {.guideLeft = 50, .guideCenterX = 60, .guideTop = 70};

    EXPECT_EQ(Canvas(doc).pixelColor(11, 11), Qt::white);
    EXPECT_EQ(Canvas(doc, Decoration::None).pixelColor(11, 11), Qt::black);
    const QImage moving = Canvas(doc, Decoration::Moving);
    EXPECT_EQ(moving.pixelColor(50, 5), kPaper);
    EXPECT_EQ(moving.pixelColor(60, 5), QColor(120, 120, 255));
    EXPECT_EQ(moving.pixelColor(5, 70), QColor(255, 120, 120));
}

TEST(PagePainter, TheSizeLabelNeedsRoom)
{
    const auto label = [](const QRectF& rect) {
        return RecordText([&](QPainter& painter) { MakeBox(rect)->DrawSizeLabel(painter); }).value(0).text;
    };
    EXPECT_EQ(label({200, 0, -151, 51}), "151, 51");
    EXPECT_EQ(label({0, 0, 150, 200}), "");
}

} // namespace kanvix::test
