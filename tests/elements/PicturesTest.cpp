#include "elements/graphics/CoverFlow.h"
#include "elements/graphics/Icon.h"
#include "elements/graphics/IconName.h"
#include "elements/graphics/Image.h"
#include "support/Variants.h"

namespace kanvix::test {
namespace {

template <class T>
std::shared_ptr<T> Showing(KindId id, const QString& fileName, const QByteArray& content)
{
    const auto element = Make<T>(id);
    element->imageFile = MakeFile(fileName, content);
    element->LoadPicture();
    element->AutoSize();
    return element;
}

} // namespace

TEST(Image, FitsItsPictureAndSketchesItInGrey)
{
    const auto image = Showing<Image>(KindId::Image, "red.png", PngBytes(Qt::red, {300, 200}));
    EXPECT_EQ(image->Rect().size(), QSizeF(308, 208));
    const QImage look = Rendered({image});
    EXPECT_EQ(look.pixelColor(3, 3), Qt::white);
    EXPECT_EQ(look.pixelColor(4, 4), Qt::red);
    EXPECT_EQ(look.pixelColor(303, 203), Qt::red);

    image->sketch = true;
    image->LoadPicture();
    EXPECT_EQ(Rendered({image}).pixelColor(50, 50), QColor(87, 87, 87));
}

TEST(Image, ShowsThePlaceholderForAPictureThatCannotBeDecoded)
{
    for (const char* name : {"broken.png", "broken.svg"}) {
        const auto image = Showing<Image>(KindId::Image, name, "no picture");
        EXPECT_EQ(image->Rect().size(), QSizeF(77, 79));
        EXPECT_EQ(Rendered({image}), Rendered({CreateObject(KindId::Image)}));

        const auto flow = Showing<CoverFlow>(KindId::CoverFlow, name, "no picture");
        EXPECT_EQ(Rendered({flow}), Rendered({CreateObject(KindId::CoverFlow)})) << "the bare covers";
    }
}

TEST(Image, ShowsAnEmptyFrameWhileItsPictureIsDecoded)
{
    const auto image = Showing<Image>(KindId::Image, "red.png", RgbPngBytes(Qt::red, {3000, 2000}));
    image->SetRect({0, 0, 308, 208});
    const auto missing = Showing<Image>(KindId::Image, "broken.png", "no picture");
    missing->SetRect(image->Rect());
    QImage pending(320, 220, QImage::Format_RGB32);
    pending.fill(Qt::white);
    QPainter painter(&pending);
    RenderObjects(painter, {image});
    painter.end();
    const auto darkPixels = [](const QImage& look) {
        int count = 0;
        for (int y = 0; y < look.height(); ++y) {
            for (int x = 0; x < look.width(); ++x)
                count += qGray(look.pixel(x, y)) < 200;
        }
        return count;
    };
    const int crossed = darkPixels(Rendered({missing}, pending.size()));
    EXPECT_GT(darkPixels(pending), 2 * (308 + 208) - 8) << "the frame";
    EXPECT_LT(darkPixels(pending), crossed - 2 * 300) << "without the cross";
    EXPECT_EQ(pending.pixelColor(154, 104), Qt::white);
    ASSERT_TRUE(PicturesArrive());
    EXPECT_EQ(Rendered({image}).pixelColor(154, 104), Qt::red);
}

TEST(CoverFlow, HasThePictureOnItsFrontCoverAboveTheScrollbar)
{
    const auto flow = Showing<CoverFlow>(KindId::CoverFlow, "red.png", PngBytes(Qt::red));
    EXPECT_EQ(flow->Rect().size(), QSizeF(500, 210));
    flow->verticalScrollbar = true;
    flow->AutoSize();
    EXPECT_EQ(flow->Rect().size(), QSizeF(500, 230));

    const QImage look = Rendered({flow});
    EXPECT_EQ(look.pixelColor(250, 200), Qt::red);
    EXPECT_EQ(look.pixelColor(250, 212), Qt::white);
    EXPECT_EQ(look.pixelColor(140, 100), Qt::white);
    EXPECT_EQ(look.pixelColor(90, 223), Qt::black) << "the thumb";
}

TEST(Icon, AlwaysTakesTheSizeOfItsPictureAndTintsIt)
{
    const auto icon = Make<Icon>(KindId::Icon);
    EXPECT_EQ(icon->Rect().size(), QSizeF(48, 48));
    EXPECT_EQ(TextsOf(icon).size(), 2);

    icon->iconFile = MakeFile("black.png", PngBytes(Qt::black));
    icon->iconSize = 0;
    icon->color1 = Qt::red;
    icon->autoResize = false;
    icon->MakeIconImage();
    icon->AutoSize();
    EXPECT_EQ(icon->Rect().size(), QSizeF(16, 16));
    EXPECT_EQ(Rendered({icon}).pixelColor(8, 8), Qt::red);
    EXPECT_TRUE(TextsOf(icon).isEmpty());
}

TEST(IconName, PlacesItsLabel)
{
    const auto icon = Make<IconName>(KindId::IconName);
    EXPECT_GT(TextsOf(icon).last().position.y(), 48);

    icon->align = Qt::AlignLeft;
    for (const auto& [position, x] : {std::pair(IconName::LabelRight, 52), {IconName::LabelLeft, 0}}) {
        icon->labelPosition = position;
        icon->AutoSize();
        EXPECT_EQ(icon->Rect().size(),
                  QSizeF(QFontMetricsF(icon->font).horizontalAdvance("Icon Name") + 58, 48));
        EXPECT_EQ(TextsOf(icon).last().position.x(), x);
    }
}

TEST(IconName, KeepsStateAlignmentAndLabelPositionInAFile)
{
    const auto read = [](const QString& xml) {
        return std::dynamic_pointer_cast<IconName>(ReadObjects(xml).at(0));
    };
    const auto icon = Make<IconName>(KindId::IconName);
    icon->state = State::Disabled;
    icon->align = Qt::AlignRight;
    icon->labelPosition = IconName::LabelLeft;
    QString xml = XmlOf({icon});
    EXPECT_EQ(TextsOf(read(xml)).last().color, Qt::gray);
    EXPECT_EQ(read(xml)->align, Qt::AlignRight);
    EXPECT_EQ(read(xml)->labelPosition, IconName::LabelLeft);
    EXPECT_EQ(read(WithAttribute(xml, "properties", "labelPosRight", "true"))->labelPosition,
              IconName::LabelRight);

    const auto older = read(xml.remove(R"( state="3")").remove(R"( align="2")"));
    EXPECT_EQ(older->state, State::Normal);
    EXPECT_EQ(older->align, Qt::AlignHCenter);
}

} // namespace kanvix::test
