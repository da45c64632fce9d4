#include "panels/dock/PaletteCategories.h"

namespace kanvix {
namespace {

std::vector<KindId> AllKinds()
{
    std::vector<KindId> kinds;
    for (int id = 0; id < kElementKindCount; ++id)
        kinds.push_back(KindId(id));
    return kinds;
}

} // namespace

std::span<const PaletteCategory> PaletteCategories()
{
    using enum KindId;
    static const PaletteCategory categories[] = {
        {{Lang::DockWidget, "All"}, AllKinds()},
        {{Lang::DockWidget, "Big"},
         {Browser,           BarChart, ColumnChart, LineChart,   PieChart,        CoverFlow, Window, GroupBox,
          FormattingToolBar, Image,    IPhone,      ModalScreen, ButtonMultiline, Canvas,    Map,    TabH,
          TextArea,          Title,    TabV,        VideoPlayer, Webcam}},
        {{Lang::DockWidget, "Buttons"},
         {Button, ButtonGroup, CheckBox, CheckBoxes, ColorPicker, ComboBox, Date, HelpButton, ButtonMultiline,
          Stepper, OnOffSwitch, PlaybackControls, ButtonIPhone, RadioButton, RadioButtons}},
        {{Lang::DockWidget, "Containers"}, {Browser, Window, GroupBox, Canvas, TabH, TabV}},
        {{Lang::DockWidget, "Structure"},
         {Accordion, ButtonGroup, GroupBox, RuleH, ScrollH, SplitterH, LinkBar, TabH, RuleV, ScrollV,
          SplitterV, TabV}},
        {{Lang::DockWidget, "Markup"},
         {Arrow, CallOut, Comment, Shape, CurlybraceH, RedX, ScratchOut, CurlybraceV}},
        {{Lang::DockWidget, "Media"},
         {CoverFlow, SliderH, Icon, IconName, Image, PlaybackControls, Progress, Map, SliderV, VideoPlayer,
          VolumeSlider, Webcam}},
        {{Lang::DockWidget, "Text..."},
         {Breadcrumbs, ComboBox,  Table,  IconName, Label,    Link,     LinkBar,   List,  MenuList, MenuBar,
          Stepper,     Paragraph, Search, Subtitle, TagCloud, TextArea, TextInput, Title, ToolTip,  Tree}},
        {{Lang::DockWidget, "iPhone"},
         {Alert, IPhone, Keyboard, ListIPhone, PickerIPhone, OnOffSwitch, ButtonIPhone}},
        {{Lang::DockWidget, "Customize"}, {}},
    };
    return categories;
}

} // namespace kanvix
