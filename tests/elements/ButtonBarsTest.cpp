// The multiline button, the button group and the alert box.

#include "base/Globals.h"
#include "elements/controls/ButtonGroup.h"
#include "elements/controls/ButtonMultiline.h"
#include "model/Caption.h"
#include "support/Variants.h"

namespace kanvix::test {

TEST(ButtonMultiline, FitsItsLinesAndItsIconAlsoWhenRead)
{
    const auto button = Make<ButtonMultiline>(KindId::ButtonMultiline);
    const QList<DrawnText> texts = TextsOf(button);
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts[0].font.bold());
    EXPECT_FALSE(texts[1].font.bold());
    const QFontMetricsF title(texts[0].font);
    const QSizeF size(title.horizontalAdvance("Multiline Button") + 40,
                      3 * LineHeight(QFontMetricsF(button->font)));
    EXPECT_EQ(button->Rect().size(), size);
    EXPECT_EQ(ReadObjects(WithAttribute(XmlOf({button}), "object", "width", "7")).front()->Rect().size(),
              size);

    button->iconFile = MakeFile("icon.png", PngBytes(Qt::black));
    button->MakeIconImage();
    button->color2 = Qt::red;
    button->AutoSize();
    EXPECT_EQ(button->Rect().width(), size.width() + 20);
    EXPECT_EQ(Rendered({button}).pixelColor(26, int(size.height() / 2)), Qt::red);
    EXPECT_EQ(TextsOf(button)[1].position.x(), 42);

    button->caption = "Title";
    button->AutoSize();
    EXPECT_EQ(button->Rect().height(), 2 * LineHeight(title));
}

TEST(ButtonGroup, SharesItsWidthByTheTexts)
{
    const auto group = Make<ButtonGroup>(KindId::ButtonGroup);
    group->caption = "a\\,b,a longer one,c";
    group->AutoSize();
    const QFontMetricsF metrics(group->font);
    EXPECT_EQ(group->Rect().height(), LineHeight(metrics) + 6);
    EXPECT_EQ(group->ItemAreas()[0].width(), metrics.horizontalAdvance("a,b") + 20);

    const QRectF natural = group->ItemAreas()[1];
    group->SetRect({10, 10, 2 * group->Rect().width(), 60});
    const QRectF second = group->ItemAreas()[1];
    EXPECT_EQ(second, QRectF(10 + 2 * natural.x(), 10, 2 * natural.width(), 60));

    group->selectedIndex = 2;
    const QImage look = Rendered({group});
    EXPECT_EQ(look.pixelColor(int(second.center().x()), 15), g_SelectionColor);
    EXPECT_EQ(look.pixelColor(20, 15), Qt::white);
}

TEST(Alert, DrawsWhatItsCaptionHasLinesFor)
{
    const ObjectPtr alert = CreateObject(KindId::Alert);
    EXPECT_EQ(alert->Rect().size(),
              QSizeF(QFontMetricsF(alert->font).horizontalAdvance("Second line of text") + 80, 120));

    const struct
    {
        const char* caption;
        qreal height;
        const char* drawn;
    } cases[] = {
        {"T", 120, "T"}, {"T\nM\nOK", 120, "TM"}, {"T\nM\na,b,c\nd", 120, "TMab"}, {"T\nM\na,b", 60, "Tab"}};
    for (const auto& row : cases) {
        alert->caption = row.caption;
        alert->SetRect({0, 0, 200, row.height});
        QString drawn;
        for (const DrawnText& text : TextsOf(alert))
            drawn += text.text;
        EXPECT_EQ(drawn, row.drawn);
    }
}

} // namespace kanvix::test
