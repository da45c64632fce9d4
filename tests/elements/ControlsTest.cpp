#include "base/Globals.h"
#include "elements/controls/ButtonOnOff.h"
#include "elements/controls/List.h"
#include "elements/controls/TextInput.h"
#include "model/Caption.h"
#include "support/Variants.h"

namespace kanvix::test {
namespace {

void SetLargeIcon(Object& object)
{
    auto& icon = dynamic_cast<A_Icon&>(object);
    icon.iconFile = MakeFile("icon.png", PngBytes(Qt::black));
    icon.iconSize = 3;
    icon.MakeIconImage();
    object.AutoSize();
}

ObjectPtr InState(KindId id, int state)
{
    const ObjectPtr object = CreateObject(id, {10, 10});
    dynamic_cast<State&>(*object).state = state;
    return object;
}

} // namespace

TEST(Controls, FitTheirTextAndMostOnlyWhileAutoResizeIsOn)
{
    const struct
    {
        KindId id;
        const char* text;
        QSizeF margin;
        bool always = false;
    } cases[] = {
        {KindId::Link, "link text", {4, 0}},
        {KindId::Title, "A Big Title", {4, 0}},
        {KindId::Breadcrumbs, "Home > Products > Kanvix > Download", {0, 0}, true},
        {KindId::MenuBar, "    File    Edit    View    Help    ", {0, 0}},
        {KindId::TextInput, "Some text", {20, 0}},
        {KindId::ComboBox, "ComboBox", {40, 0}},
        {KindId::Button, "Button", {26, 3}},
        {KindId::OnOffSwitch, "OFF", {42, -1}, true},
        {KindId::RadioButton, "Radio Button", {40, 0}},
        {KindId::Search, "Search", {25, 0}},
        {KindId::Stepper, "6", {40, 0}},
        {KindId::Date, "  /  /  ", {60, 0}},
    };
    for (const auto& [id, text, margin, always] : cases) {
        SCOPED_TRACE(text);
        const ObjectPtr object = CreateObject(id);
        const QSizeF fitted = TextSize(QFontMetricsF(object->font), text) + margin;
        EXPECT_EQ(object->Rect().size(), fitted);
        object->autoResize = false;
        object->SetRect({0, 0, 5, 5});
        object->AutoSize();
        EXPECT_EQ(object->Rect().size(), always ? fitted : QSizeF(5, 5));
    }
}

TEST(Controls, MakeRoomForAnIconAndGreyItWhenDisabled)
{
    for (const auto& [id, height] :
         {std::pair(KindId::Button, 52), {KindId::ComboBox, 48}, {KindId::CheckBox, 48}}) {
        SCOPED_TRACE(int(id));
        const ObjectPtr object = InState(id, State::Disabled);
        const qreal width = object->Rect().width();
        SetLargeIcon(*object);
        EXPECT_EQ(object->Rect().size(), QSizeF(width + 48, height));
        const int textLeft = qRound(TextsOf(object).first().position.x());
        EXPECT_EQ(Rendered({object}).pixelColor(textLeft - 6, 34), Qt::gray);
        EXPECT_EQ(Rendered({object}).pixelColor(textLeft - 2, 34), Qt::white);
    }
}

TEST(Controls, ShowTheirStateInFrameAndText)
{
    const struct
    {
        KindId id;
        int state;
        QColor frame;
        QColor text;
    } cases[] = {
        {KindId::TextInput, State::InFocus, g_SelectionColor, Qt::black},
        {KindId::TextInput, State::Disabled, Qt::gray, Qt::gray},
        {KindId::TextArea, State::Selected, Qt::black, Qt::black},
        {KindId::ComboBox, State::InFocus, Qt::black, Qt::black},
        {KindId::ComboBox, State::Disabled, Qt::gray, Qt::gray},
        {KindId::Button, State::InFocus, g_SelectionColor, Qt::black},
        {KindId::Button, State::Disabled, Qt::gray, Qt::gray},
        {KindId::Button, 9, Qt::white, Qt::black},
        {KindId::CheckBox, State::DisabledAndSelected, Qt::white, Qt::gray},
        {KindId::Stepper, State::InFocus, Qt::gray, Qt::gray},
        {KindId::Date, State::InFocus, g_SelectionColor, Qt::black},
        {KindId::Date, State::Disabled, Qt::gray, Qt::gray},
    };
    for (const auto& [id, state, frame, text] : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int(id) << ", state " << state);
        const ObjectPtr object = InState(id, state);
        EXPECT_EQ(Rendered({object}).pixelColor(30, 9), frame);
        EXPECT_EQ(TextsOf(object).first().color, text);
    }
    EXPECT_EQ(Rendered({InState(KindId::Button, State::Selected)}).pixelColor(13, 13), g_SelectionColor);
}

TEST(Controls, TakeNeitherPenNorBrushFromWhatWasPaintedBefore)
{
    const ObjectList objects{InState(KindId::Button, 9), CreateObject(KindId::TextInput, {10, 50})};
    QImage image = Rendered({});
    QPainter painter(&image);
    painter.setPen(Qt::red);
    painter.setBrush(Qt::green);
    RenderObjects(painter, objects);
    painter.end();
    EXPECT_EQ(image, Rendered(objects));
}

TEST(ButtonCheckRadio, IsMarkedInTheSelectedStates)
{
    for (const auto& [id, offset] :
         {std::pair(KindId::CheckBox, QPoint(2, 2)), {KindId::RadioButton, {0, 0}}}) {
        for (const int state :
             {State::Normal, State::Selected, State::Disabled, State::DisabledAndSelected}) {
            const ObjectPtr object = InState(id, state);
            const QPoint onMark = QPoint(18, int(object->Rect().center().y())) + offset;
            EXPECT_EQ(Rendered({object}).pixelColor(onMark) != Qt::white,
                      state == State::Selected || state == State::DisabledAndSelected);
        }
    }
}

TEST(TextInput, OnlyItsFillIsTranslucent)
{
    const auto input = Make<TextInput>(KindId::TextInput, {10, 10});
    input->color1 = Qt::black;
    input->color2 = Qt::red;
    input->opacity = 0.5;
    EXPECT_NEAR(Rendered({input}).pixelColor(12, 12).red(), 127, 2);
    EXPECT_EQ(Rendered({input}).pixelColor(30, 9), Qt::black);
    EXPECT_EQ(TextsOf(input).first().color, Qt::red);
}

TEST(ComboBox, ListsFurtherLinesBelowItsField)
{
    const ObjectPtr box = CreateObject(KindId::ComboBox);
    const qreal line = box->Rect().height();
    box->caption = "a\nb\n\nd";
    SetLargeIcon(*box);
    EXPECT_EQ(box->Rect().height(), 48 + 3 * line);
    const QList<DrawnText> texts = TextsOf(box);
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts[0].position.x(), 52);
    EXPECT_EQ(texts[1].position.x(), 10);
    EXPECT_NEAR(texts[2].position.y() - texts[1].position.y(), 2 * line, 0.1);
}

TEST(ButtonOnOff, KeepsItsPositionInAFile)
{
    const auto toggle = Make<ButtonOnOff>(KindId::OnOffSwitch);
    EXPECT_EQ(TextsOf(toggle).first().text, "ON");
    toggle->off = true;
    EXPECT_EQ(TextsOf(ReadObjects(XmlOf({toggle})).at(0)).first().text, "OFF");
}

TEST(Date, IsTheCalendarAloneWhenNarrow)
{
    const ObjectPtr date = CreateObject(KindId::Date);
    date->SetRect({0, 0, 32, 32});
    EXPECT_TRUE(TextsOf(date).isEmpty());
    EXPECT_NE(Rendered({date}), Rendered({}));
}

TEST(List, LinksEndAtItsBottomEdge)
{
    const auto list = Make<List>(KindId::List);
    list->SetRect({0, 0, 100, 30});
    list->links = {4, 5, 6};
    QList<QRectF> areas;
    QList<int> pageIds;
    list->CollectLinks(areas, pageIds);
    EXPECT_EQ(areas, (QList<QRectF>{{1, 1, 98, 24}, {1, 25, 98, 5}}));
    EXPECT_EQ(pageIds, (QList<int>{4, 5}));
}

TEST(List, PaintsAndLinksTheSameRows)
{
    const auto list = Make<List>(KindId::List);
    EXPECT_EQ(list->Rect().height(), 72);
    list->SetRect({0, 0, 200, 200});
    list->header = true;
    list->itemSpacing = 30;
    list->color2 = Qt::yellow;
    list->selectedIndex = 3;
    list->links = {4, 5, 6, 7};
    EXPECT_EQ(list->ItemAreas(), (QList<QRectF>{{1, 1, 198, 24}, {1, 25, 198, 30}, {1, 55, 198, 30}}));
    EXPECT_EQ(list->LinkAt({100, 70}), 6);
    EXPECT_EQ(list->LinkAt({100, 100}), 0);

    const auto rowColors = [&] {
        const QImage look = Rendered({list});
        QList<QColor> colors;
        for (int y = 10; y < 150; y += 30)
            colors.append(look.pixelColor(150, y));
        return colors;
    };
    EXPECT_EQ(rowColors(), (QList<QColor>{Qt::gray, Qt::yellow, g_SelectionColor, Qt::yellow, Qt::white}));
    for (const qint8 headerOrFiller : {1, 4}) {
        list->selectedIndex = headerOrFiller;
        EXPECT_EQ(rowColors(), (QList<QColor>{Qt::gray, Qt::yellow, Qt::white, Qt::yellow, Qt::white}));
    }
    list->itemSpacing = 0;
    EXPECT_EQ(rowColors(), (QList<QColor>{Qt::gray, Qt::white, Qt::white, Qt::white, Qt::white}));
}

} // namespace kanvix::test
