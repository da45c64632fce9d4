#include "elements/containers/Canvas.h"
#include "elements/containers/Tab.h"
#include "elements/containers/Window.h"
#include "model/Caption.h"
#include "support/Variants.h"

namespace kanvix::test {

TEST(Tab, PlacesItsTabsOnTheChosenSideAndOpensTheSelectedOne)
{
    const QFontMetricsF metrics(DefaultCaptionFont());
    const qreal first = metrics.horizontalAdvance(" Long one ");
    const qreal second = metrics.horizontalAdvance(" b ");
    const qreal row = LineHeight(metrics);
    const QRectF above(26 + first, 0, second, row);
    const QRectF left(0, 24 + row, first, row);
    const struct
    {
        KindId id;
        int direction;
        QRectF tab;
        /// Where the tab meets the panel.
        QPointF joint;
    } cases[] = {
        {KindId::TabH, Tab::Top, above, {above.center().x(), row}},
        {KindId::TabH, Tab::Right, above, {above.center().x(), row}},
        {KindId::TabH, Tab::Bottom, above.translated(0, 200 - row), {above.center().x(), 200 - row}},
        {KindId::TabV, Tab::Bottom, left, {first, left.center().y()}},
        {KindId::TabV, Tab::Right, left.translated(300 - first, 0), {300 - first, left.center().y()}},
    };
    for (const auto& [id, direction, area, joint] : cases) {
        const auto tabs = Make<Tab>(id);
        tabs->caption = id == KindId::TabH ? "Long one,b" : "Long one\nb";
        tabs->direction = direction;
        tabs->SetRect({0, 0, 300, 200});
        EXPECT_EQ(tabs->ItemAreas().value(1), area);

        const QPoint pixel(int(joint.x()), int(joint.y()));
        EXPECT_EQ(Rendered({tabs}).pixelColor(pixel), Qt::black);
        tabs->selectedIndex = 2;
        EXPECT_GT(Rendered({tabs}).pixelColor(pixel).lightness(), 200);
    }
}

TEST(Tab, FitsItsItems)
{
    const QFontMetricsF metrics(DefaultCaptionFont());
    const qreal text = metrics.horizontalAdvance("Tab");
    const ObjectPtr row = CreateObject(KindId::TabH);
    const ObjectPtr column = CreateObject(KindId::TabV);
    row->caption = "Tab,Tab";
    column->caption = "Tab\nTab\n";
    row->AutoSize();
    column->AutoSize();
    EXPECT_EQ(row->Rect().size(), QSizeF(2 * text + 60, 100));
    EXPECT_EQ(column->Rect().size(), QSizeF(text + 150, 3 * LineHeight(metrics) + 100));
}

TEST(Window, PacksItsButtonsFromTheRight)
{
    const auto window = Make<Window>(KindId::Window);
    const auto slot = [&](int number) { return Rendered({window}).copy(450 - 18 * number, 2, 16, 16); };
    const QImage empty = slot(1);

    window->showMin = true;
    const QImage minimize = slot(1);
    EXPECT_NE(minimize, empty);
    EXPECT_EQ(slot(2), empty);

    window->showClose = true;
    const QImage close = slot(1);
    EXPECT_EQ(slot(2), minimize);

    window->showMax = true;
    EXPECT_EQ(slot(1), close);
    EXPECT_NE(slot(2), empty);
    EXPECT_EQ(slot(3), minimize);
}

TEST(Canvas, DrawsEachBorderStyleAndFadesOnlyItsFill)
{
    const auto canvas = Make<Canvas>(KindId::Canvas, {10, 10});
    canvas->color1 = Qt::black;
    canvas->color2 = Qt::red;
    canvas->opacity = 0.5;
    const auto look = [&](int style) {
        canvas->borderStyle = style;
        return Rendered({canvas});
    };
    EXPECT_NEAR(look(Canvas::NoBorder).pixelColor(50, 50).red(), 127, 1);
    EXPECT_EQ(look(Canvas::NoBorder).pixelColor(50, 9), Qt::white);
    EXPECT_EQ(look(4), look(Canvas::NoBorder));
    EXPECT_EQ(look(Canvas::Square).pixelColor(10, 10), Qt::red);
    EXPECT_EQ(look(Canvas::Rounded).pixelColor(10, 10), Qt::white);
    EXPECT_NE(look(Canvas::Dashed), look(Canvas::Rounded));
}

TEST(Browser, ShowsTitleAndAddressAndStaysWhiteWithoutAStoredColour)
{
    const ObjectPtr browser = CreateObject(KindId::Browser);
    browser->caption = "Title\naddress\nignored";
    const QList<DrawnText> texts = TextsOf(browser);
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0].text, "address");
    EXPECT_EQ(texts[0].position.x(), 128);
    EXPECT_EQ(texts[1].text, "Title");

    EXPECT_EQ(Rendered(ReadObjects(XmlOf({browser}).replace("color1", "other"))), Rendered({browser}));
}

TEST(ModalScreen, DimsWhatIsBehindAndAlwaysFitsToOneSize)
{
    const ObjectPtr veil = CreateObject(KindId::ModalScreen);
    EXPECT_NEAR(Rendered({veil}).pixelColor(50, 50).red(), 164, 1);

    veil->autoResize = false;
    veil->SetRect({5, 5, 20, 20});
    veil->AutoSize();
    EXPECT_EQ(veil->Rect(), QRectF(5, 5, 300, 200));
}

} // namespace kanvix::test
