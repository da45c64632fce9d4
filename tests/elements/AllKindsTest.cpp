#include "model/Mixins.h"
#include "support/Variants.h"

namespace kanvix::test {
namespace {

struct KindRow
{
    KindId id;
    /// The attributes of "properties" for a new element with a link, and of "text"; "-" for no such element.
    const char* properties;
    const char* text;
    /// The first line of the default caption.
    const char* caption;
};

void PrintTo(const KindRow& row, std::ostream* out)
{
    *out << qPrintable(KindName(row.id));
}

#define FONT "font-size bold italic underline"

// clang-format off
const KindRow kRows[] = {
    {KindId::Label, "color1 state orientation link", FONT " align", "Label"},
    {KindId::Link, "state link", FONT, "link text"},
    {KindId::Title, "color1 link", FONT " align", "A Big Title"},
    {KindId::Subtitle, "color1 link", FONT " align", "A SubTitle"},
    {KindId::LinkBar, "selectedIndex link", FONT, "Home,About Us,Services,Products,Contact"},
    {KindId::Breadcrumbs, "link", FONT, "Home,Products,Kanvix,Download"},
    {KindId::TagCloud, "tagFontSize", "", ".NET Ajax blog C# Database eclipse FAQ Google html5 IDE jQuery "
        "kanvix linux Mac mobile network opensource opera osx pdf performance perl PHP plugins presentation "
        "Programming Prototype psd python reference research resources rest ria RSS Ruby sitemap Software SQL "
        "Style svg Tables tag Templates tools training twitter UI UML url vim w3c Web2.0 WebApp WiKI Windows "
        "Wordpress www xml YouTube"},
    {KindId::Paragraph, "color1 state link", FONT " align", "A &paragraph& of text."},
    {KindId::MenuBar, "border selectedIndex link icon iconSize iconRotate", "", "File,Edit,View,Help"},
    {KindId::TextInput, "color1 color2 opacity state", FONT " align", "Some text"},
    {KindId::List, "border color1 color2 selectedIndex verticalScrollbar scrollbarPos link header itemSpacing",
        FONT, "List Item 1"},
    {KindId::TextArea, "color1 color2 opacity state verticalScrollbar scrollbarPos",
        FONT " align alignV", "A paragraph of text."},
    {KindId::ComboBox, "state link icon iconSize iconRotate", FONT, "ComboBox"},
    {KindId::Button, "color1 color2 state link icon iconSize iconRotate", FONT, "Button"},
    {KindId::OnOffSwitch, "link off", "-", ""},
    {KindId::CheckBox, "state link icon iconSize iconRotate", FONT, "Check Box"},
    {KindId::RadioButton, "state link icon iconSize iconRotate", FONT, "Radio Button"},
    {KindId::Search, "link", "", "Search"},
    {KindId::Stepper, "state", FONT, "6"},
    {KindId::Date, "state", "", "  /  /  "},
    {KindId::Comment, "color1 color2", FONT " align alignV", "This is a "},
    {KindId::Arrow, "color1 opacity penWidth square TRtoBL value showStartCap showEndCap", "-", ""},
    {KindId::PieChart, "-", "-", ""},
    {KindId::RuleH, "color1 opacity", "-", ""},
    {KindId::RuleV, "color1 opacity", "-", ""},
    {KindId::SplitterH, "color1 opacity", "-", ""},
    {KindId::SplitterV, "color1 opacity", "-", ""},
    {KindId::GroupBox, "color1 opacity", "", "Group Title"},
    {KindId::VideoPlayer, "-", "-", ""},
    {KindId::Webcam, "-", "-", ""},
    {KindId::Map, "-", "-", ""},
    {KindId::RedX, "-", "-", ""},
    {KindId::Calendar, "-", "-", ""},
    {KindId::BarChart, "-", "-", ""},
    {KindId::ColumnChart, "-", "-", ""},
    {KindId::LineChart, "-", "-", ""},
    {KindId::PlaybackControls, "link", "-", ""},
    {KindId::HelpButton, "link", "-", ""},
    {KindId::ColorPicker, "color1 link", "-", ""},
    {KindId::Progress, "progressPos texturePattern", "-", ""},
    {KindId::ScrollH, "position", "-", ""},
    {KindId::ScrollV, "position", "-", ""},
    {KindId::SliderH, "state position", "-", ""},
    {KindId::SliderV, "state position", "-", ""},
    {KindId::ScratchOut, "color1", "-", ""},
    {KindId::CurlybraceH, "color1 direction", FONT, "A paragraph of text."},
    {KindId::CurlybraceV, "color1 direction", FONT, "A paragraph of text."},
    {KindId::Keyboard, "keyboardHori", "-", ""},
    {KindId::FormattingToolBar, "color1 opacity", "-", ""},
    {KindId::VolumeSlider, "position", "-", ""},
    {KindId::Image, "border link image sketch", FONT, ""},
    {KindId::Icon, "border color1 link icon iconSize iconRotate", "-", ""},
    {KindId::IconName, "border color1 link icon iconSize iconRotate labelPosRight labelPosLeft state",
     FONT " align", "Icon Name"},
    {KindId::CoverFlow, "verticalScrollbar scrollbarPos image sketch", "-", ""},
    {KindId::ButtonIPhone, "color1 color2 state link icon iconSize iconRotate point", FONT, "Button"},
    {KindId::IPhone, "iPhoneHori showTitle screenStyle topBar bottomBar iPhoneGeneration", "-", ""},
    {KindId::ListIPhone, "border", FONT, "A Simple Label"},
    {KindId::ToolTip, "color1 color2 orientation", FONT " align alignV", "ToolTip Text..."},
    {KindId::Table, "border color1 color2 selectedIndex verticalScrollbar scrollbarPos header itemSpacing gridV gridH",
     FONT " align", " Last Name, First Name, Birth\\r Date, Phone"},
    {KindId::Shape, "color1 color2 opacity penWidth mirrorLR mirrorTB link icon iconSize iconRotate shapeType",
     FONT, ""},
    {KindId::CallOut, "color1 opacity", FONT, "1"},
    {KindId::PickerIPhone, "-", "", "8,00"},
    {KindId::ButtonMultiline, "color1 color2 opacity link icon iconSize iconRotate", "", "Multiline Button"},
    {KindId::ButtonGroup, "selectedIndex link", FONT, "Button 1,Button 2,Button 3,Button 4"},
    {KindId::Alert, "-", "", "Alert"},
    {KindId::CheckBoxes, "link", FONT, "[ ] not checked"},
    {KindId::RadioButtons, "link", FONT, "(o) option 1 (selected)"},
    {KindId::TabH, "border color1 opacity selectedIndex verticalScrollbar scrollbarPos direction link", FONT " align", "Tab 1,Tab 2,Tab 3,Tab 4"},
    {KindId::TabV, "border color1 opacity selectedIndex verticalScrollbar scrollbarPos direction link", FONT " align", "Tab 1"},
    {KindId::MenuList, "selectedIndex link", "", "Open,CTRL+O"},
    {KindId::Accordion, "selectedIndex verticalScrollbar scrollbarPos link", "", "Item 1"},
    {KindId::Canvas, "color1 color2 opacity verticalScrollbar scrollbarPos link borderStyle", "-", ""},
    {KindId::Window, "verticalScrollbar scrollbarPos showMin showMax showClose showSizeGrip topPos bottomPos", "", " Window Title"},
    {KindId::ModalScreen, "link", "-", ""},
    {KindId::Tree, "border color1 opacity selectedIndex verticalScrollbar scrollbarPos link", FONT, "f closed folder: f"},
    {KindId::Browser, "color1 verticalScrollbar scrollbarPos", "", "Browser"},
};
// clang-format on

class Kind : public testing::TestWithParam<KindRow>
{
protected:
    // Everything that the editor does with an element without the user's help.
    static void Exercise(const ObjectPtr& object)
    {
        for (int pass = 0; pass < 2; ++pass) {
            Rendered({object}, {200, 200});
            if (auto* linkTo = dynamic_cast<LinkTo*>(object.get())) {
                linkTo->links = {1, 0, 2};
                linkTo->Items();
                linkTo->LinkAt({20, 20});
            }
            object->AutoSize();
        }
    }

    const ObjectPtr m_object = CreateObject(GetParam().id, {12, 34});
};

} // namespace

TEST_P(Kind, HasItsDefaultsAndAttributes)
{
    ASSERT_NE(m_object, nullptr);
    EXPECT_EQ(m_object->Kind(), GetParam().id);
    EXPECT_EQ(m_object->Rect().topLeft(), QPointF(12, 34));
    EXPECT_FALSE(m_object->Rect().isEmpty());
    EXPECT_EQ(m_object->caption.section('\n', 0, 0), GetParam().caption);
    EXPECT_NE(Rendered({m_object}), Rendered({}));

    const MainDoc doc;
    if (auto* linkTo = dynamic_cast<LinkTo*>(m_object.get()))
        linkTo->links = {doc.CurrentPage().pageId};
    EXPECT_EQ(AttributeNames(XmlOf({m_object}, doc), "properties"), GetParam().properties);
    EXPECT_EQ(AttributeNames(XmlOf({m_object}, doc), "text"), GetParam().text);
}

TEST_P(Kind, LooksAndSavesTheSameAfterCloningAndReading)
{
    m_object->SetRect(m_object->Rect().toRect()); // A file keeps six digits.
    m_object->autoResize = false;
    const QString xml = XmlOf({m_object});
    const QImage look = Rendered({m_object});
    for (const ObjectList& copy : {ObjectList{m_object}, ObjectList{m_object->Clone()}, ReadObjects(xml)}) {
        EXPECT_EQ(XmlOf(copy), xml);
        EXPECT_EQ(Rendered(copy), look);
    }
}

TEST_P(Kind, SurvivesAnyCaption)
{
    const QString captions[] = {
        "", "\n\n", ",,,", "\\", "- -\n[\n{\n(", "汉字,测试\n文本", QString("a,b\n").repeated(10'000)};
    for (const QString& caption : captions) {
        const ObjectPtr object = m_object->Clone();
        object->caption = caption;
        Exercise(object);
    }
}

TEST_P(Kind, SurvivesAnyStoredValue)
{
    const QString xml = XmlOf({m_object});
    for (const char* tag : {"object", "properties", "text"}) {
        for (const QString& name : AttributeNames(xml, tag).split(' ')) {
            for (const char* value : {"", "0", "-7", "100", "2147483647", "1e30", "-1e30", "nan", "true"}) {
                for (const ObjectPtr& object : ReadObjects(WithAttribute(xml, tag, name, value)))
                    Exercise(object);
            }
        }
    }
}

TEST_P(Kind, SurvivesAnyRectangle)
{
    const QRectF rects[] = {{-1e30, -1e30, 2e30, 2e30}, {100, 100, -1e30, -1e30}, {-5, -5, 1e30, 0}, {}};
    for (const QRectF& rect : rects) {
        const ObjectPtr object = m_object->Clone();
        object->autoResize = false;
        object->SetRect(rect);
        Exercise(object);
    }
}

INSTANTIATE_TEST_SUITE_P(All, Kind, testing::ValuesIn(kRows),
                         [](const auto& info) { return std::to_string(int(info.param.id)); });

TEST(Captions, EachKindEditsAndWritesItsLinesItsOwnWay)
{
    using enum KindId;
    constexpr auto kNone = CaptionFormat::NoCaption;
    constexpr auto kOneLine = CaptionFormat::SingleLine;
    constexpr auto kLines = CaptionFormat::MultiLine;
    const struct
    {
        CaptionFormat::Editor editor;
        /// The "p" elements of a caption of two lines.
        int paragraphs;
        QList<KindId> ids;
    } cases[] = {
        {kOneLine,
         1,
         {Label, Link, Title, Subtitle, LinkBar, Breadcrumbs, MenuBar, TextInput, Arrow, GroupBox, Button,
          CheckBox, RadioButton, Search, Stepper, Date}},
        {kLines, 1, {TagCloud}},
        {kLines, 2, {Paragraph, List, TextArea, ComboBox, CurlybraceH, CurlybraceV, Comment}},
        {kNone, 0, {PieChart,          BarChart,         ColumnChart, LineChart,   RuleH,       RuleV,
                    SplitterH,         SplitterV,        VideoPlayer, Webcam,      Map,         RedX,
                    Calendar,          PlaybackControls, HelpButton,  ColorPicker, Progress,    ScrollH,
                    ScrollV,           SliderH,          SliderV,     ScratchOut,  OnOffSwitch, Keyboard,
                    FormattingToolBar, VolumeSlider}},
    };
    for (const auto& c : cases) {
        for (const KindId id : c.ids) {
            const ObjectPtr object = CreateObject(id);
            EXPECT_EQ(object->Format().editor, c.editor) << int(id);
            object->caption = "a\nb";
            EXPECT_EQ(XmlOf({object}).count("<p>"), c.paragraphs) << int(id);
        }
    }
}

TEST(States, EachKindOffersItsOwnStates)
{
    using enum KindId;
    const struct
    {
        QList<int> states;
        QList<KindId> ids;
    } cases[] = {
        {{State::Normal, State::Disabled},
         {Label, Link, Paragraph, ComboBox, ScrollH, ScrollV, SliderH, SliderV, VolumeSlider, Stepper}},
        {{State::Normal, State::InFocus, State::Disabled}, {TextInput, TextArea, Date}},
        {{State::Normal, State::InFocus, State::Selected, State::Disabled}, {Button}},
        {{State::Normal, State::Selected, State::Disabled, State::DisabledAndSelected},
         {CheckBox, RadioButton}},
    };
    for (const auto& c : cases) {
        for (const KindId id : c.ids)
            EXPECT_EQ(Make<State>(id)->OfferedStates(), c.states) << int(id);
    }
}

TEST(Links, EachKindCutsItsCaptionIntoItsOwnItems)
{
    const struct
    {
        KindId id;
        const char* caption;
        QStringList items;
    } cases[] = {
        {KindId::Breadcrumbs, R"(a\,b,,c)", {"a,b", ",c"}},
        {KindId::LinkBar, "a,b\nc", {"a", "b\nc"}},
        {KindId::MenuBar, ",a,", {",a", ""}},
        {KindId::List, "a,b\n\nc", {"a,b", "", "c"}},
        {KindId::List, "", {""}},
    };
    for (const auto& c : cases) {
        const auto linkTo = Make<LinkTo>(c.id);
        dynamic_cast<Object&>(*linkTo).caption = c.caption;
        EXPECT_EQ(linkTo->Items(), c.items) << int(c.id);
    }
}

TEST(Links, TheKindsOfOneItemLinkAsAWhole)
{
    const KindId ids[] = {KindId::Label,      KindId::Link,        KindId::Title,  KindId::Subtitle,
                          KindId::Paragraph,  KindId::ComboBox,    KindId::Button, KindId::OnOffSwitch,
                          KindId::CheckBox,   KindId::RadioButton, KindId::Search, KindId::PlaybackControls,
                          KindId::HelpButton, KindId::ColorPicker};
    for (const KindId id : ids) {
        const ObjectPtr object = CreateObject(id, {30, 40});
        object->caption = "a,b\nc";
        auto& linkTo = dynamic_cast<LinkTo&>(*object);
        EXPECT_EQ(linkTo.Items(), QStringList{KindName(id)}) << int(id);
        EXPECT_EQ(linkTo.LinkAt(object->Rect().center()), 0) << int(id);

        linkTo.links = {7, 8};
        QList<QRectF> areas;
        QList<int> pageIds;
        linkTo.CollectLinks(areas, pageIds);
        EXPECT_EQ(areas, QList<QRectF>{object->Rect()}) << int(id);
        EXPECT_EQ(pageIds, QList<int>{7}) << int(id);
        EXPECT_EQ(linkTo.LinkAt(object->Rect().center()), 7) << int(id);
        EXPECT_EQ(linkTo.LinkAt(object->Rect().topLeft() - QPointF(1, 1)), 0) << int(id);
    }
}

TEST(Factory, MakesNeitherGroupsNorUnknownKinds)
{
    for (const int id : {-1, 76, 77})
        EXPECT_EQ(CreateObject(KindId(id)), nullptr);
}

} // namespace kanvix::test
