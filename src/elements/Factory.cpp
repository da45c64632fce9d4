#include "elements/Factory.h"

#include "elements/containers/Accordion.h"
#include "elements/containers/Browser.h"
#include "elements/containers/Canvas.h"
#include "elements/containers/ModalScreen.h"
#include "elements/containers/Tab.h"
#include "elements/containers/Table.h"
#include "elements/containers/Tree.h"
#include "elements/containers/Window.h"
#include "elements/controls/Alert.h"
#include "elements/controls/Button.h"
#include "elements/controls/ButtonCheckRadio.h"
#include "elements/controls/ButtonGroup.h"
#include "elements/controls/ButtonGroupCheckRadio.h"
#include "elements/controls/ButtonMultiline.h"
#include "elements/controls/ButtonOnOff.h"
#include "elements/controls/ComboBox.h"
#include "elements/controls/Date.h"
#include "elements/controls/List.h"
#include "elements/controls/MenuList.h"
#include "elements/controls/Progress.h"
#include "elements/controls/ScrollH.h"
#include "elements/controls/ScrollV.h"
#include "elements/controls/Search.h"
#include "elements/controls/Stepper.h"
#include "elements/controls/TextArea.h"
#include "elements/controls/TextInput.h"
#include "elements/graphics/Arrow.h"
#include "elements/graphics/CallOut.h"
#include "elements/graphics/Chart.h"
#include "elements/graphics/CoverFlow.h"
#include "elements/graphics/Curlybrace.h"
#include "elements/graphics/Group.h"
#include "elements/graphics/Icon.h"
#include "elements/graphics/IconName.h"
#include "elements/graphics/Image.h"
#include "elements/graphics/ImageStatic.h"
#include "elements/graphics/ImageStaticFixed.h"
#include "elements/graphics/RuleH.h"
#include "elements/graphics/RuleV.h"
#include "elements/graphics/ScratchOut.h"
#include "elements/graphics/Shape.h"
#include "elements/graphics/ToolTip.h"
#include "elements/phone/ButtonIPhone.h"
#include "elements/phone/IPhone.h"
#include "elements/phone/Keyboard.h"
#include "elements/phone/ListIPhone.h"
#include "elements/phone/PickerIPhone.h"
#include "elements/text/Breadcrumbs.h"
#include "elements/text/Comment.h"
#include "elements/text/Label.h"
#include "elements/text/Link.h"
#include "elements/text/LinkBar.h"
#include "elements/text/Menu.h"
#include "elements/text/Paragraph.h"
#include "elements/text/TagCloud.h"
#include "elements/text/Title.h"

namespace kanvix {
namespace {

struct Maker
{
    KindId id;
    ObjectPtr (*make)();
};

template <KindId id, class T>
constexpr Maker Row()
{
    return {id, []() -> ObjectPtr {
                if constexpr (std::is_constructible_v<T, KindId>)
                    return std::make_shared<T>(id);
                else
                    return std::make_shared<T>();
            }};
}

// clang-format off
constexpr Maker kMakers[] = {
    Row<KindId::Label, Label>(),
    Row<KindId::Arrow, Arrow>(),
    Row<KindId::PieChart, Chart>(),
    Row<KindId::Link, Link>(),
    Row<KindId::Title, Title>(),
    Row<KindId::Subtitle, Title>(),
    Row<KindId::LinkBar, LinkBar>(),
    Row<KindId::Breadcrumbs, Breadcrumbs>(),
    Row<KindId::TagCloud, TagCloud>(),
    Row<KindId::Paragraph, Paragraph>(),
    Row<KindId::MenuBar, Menu>(),
    Row<KindId::TextInput, TextInput>(),
    Row<KindId::List, List>(),
    Row<KindId::TextArea, TextArea>(),
    Row<KindId::ComboBox, ComboBox>(),
    Row<KindId::RuleH, RuleH>(),
    Row<KindId::RuleV, RuleV>(),
    Row<KindId::SplitterH, RuleH>(),
    Row<KindId::SplitterV, RuleV>(),
    Row<KindId::GroupBox, Group>(),
    Row<KindId::VideoPlayer, ImageStatic>(),
    Row<KindId::Webcam, ImageStatic>(),
    Row<KindId::Map, ImageStatic>(),
    Row<KindId::RedX, ImageStatic>(),
    Row<KindId::Calendar, ImageStatic>(),
    Row<KindId::BarChart, Chart>(),
    Row<KindId::ColumnChart, Chart>(),
    Row<KindId::LineChart, Chart>(),
    Row<KindId::PlaybackControls, ImageStaticFixed>(),
    Row<KindId::HelpButton, ImageStaticFixed>(),
    Row<KindId::ColorPicker, ImageStaticFixed>(),
    Row<KindId::Progress, Progress>(),
    Row<KindId::ScrollH, ScrollH>(),
    Row<KindId::ScrollV, ScrollV>(),
    Row<KindId::SliderH, ScrollH>(),
    Row<KindId::SliderV, ScrollV>(),
    Row<KindId::ScratchOut, ScratchOut>(),
    Row<KindId::CurlybraceH, Curlybrace>(),
    Row<KindId::CurlybraceV, Curlybrace>(),
    Row<KindId::Button, Button>(),
    Row<KindId::OnOffSwitch, ButtonOnOff>(),
    Row<KindId::Keyboard, Keyboard>(),
    Row<KindId::FormattingToolBar, RuleH>(),
    Row<KindId::VolumeSlider, ScrollH>(),
    Row<KindId::CheckBox, ButtonCheckRadio>(),
    Row<KindId::RadioButton, ButtonCheckRadio>(),
    Row<KindId::Search, Search>(),
    Row<KindId::Stepper, Stepper>(),
    Row<KindId::Date, Date>(),
    Row<KindId::Comment, Talvenord::Comment>(),
    Row<KindId::ButtonMultiline, ButtonMultiline>(),
    Row<KindId::ButtonGroup, ButtonGroup>(),
    Row<KindId::Alert, Alert>(),
    Row<KindId::Image, Image>(),
    Row<KindId::Icon, Icon>(),
    Row<KindId::IconName, IconName>(),
    Row<KindId::CoverFlow, CoverFlow>(),
    Row<KindId::CheckBoxes, ButtonGroupCheckRadio>(),
    Row<KindId::RadioButtons, ButtonGroupCheckRadio>(),
    Row<KindId::TabH, Tab>(),
    Row<KindId::TabV, Tab>(),
    Row<KindId::MenuList, MenuList>(),
    Row<KindId::Accordion, Accordion>(),
    Row<KindId::ButtonIPhone, ButtonIPhone>(),
    Row<KindId::Canvas, Canvas>(),
    Row<KindId::IPhone, IPhone>(),
    Row<KindId::ListIPhone, ListIPhone>(),
    Row<KindId::ToolTip, ToolTip>(),
    Row<KindId::Window, Window>(),
    Row<KindId::ModalScreen, ModalScreen>(),
    Row<KindId::Tree, Tree>(),
    Row<KindId::Table, Table>(),
    Row<KindId::Browser, Browser>(),
    Row<KindId::Shape, Shape>(),
    Row<KindId::CallOut, CallOut>(),
    Row<KindId::PickerIPhone, PickerIPhone>(),
};
// clang-format on
static_assert(std::size(kMakers) == kElementKindCount);

} // namespace

ObjectPtr CreateObject(KindId id, const QPointF& position)
{
    const ObjectPtr object = CreateUnfitted(id);
    if (object) {
        object->Move(position);
        object->AfterCreate();
    }
    return object;
}

ObjectPtr CreateUnfitted(KindId id)
{
    const auto maker = std::ranges::find(kMakers, id, &Maker::id);
    return maker == std::end(kMakers) ? nullptr : maker->make();
}

} // namespace kanvix
