#include "panels/property/KindRows.h"

namespace kanvix::row {
namespace {

constexpr RowSet TwoColors = Color | SecondColor;
constexpr RowSet AlignedText = Text | TextAlign;
constexpr RowSet BoxedText = AlignedText | TextAlignV;

// Every kind has Bounds; one that is not listed has nothing else.
constexpr struct
{
    KindId kind;
    RowSet rows;
} kKindRows[] = {
    {KindId::Label, AutoSize | State | Color | Orientation | Link | AlignedText},
    {KindId::Arrow, Color | Opacity | Arrow | Width},
    {KindId::Link, State | Link | Text},
    {KindId::Title, AutoSize | Color | Link | AlignedText},
    {KindId::Subtitle, AutoSize | Color | Link | AlignedText},
    {KindId::LinkBar, Selection | Link | Text},
    {KindId::Breadcrumbs, Link | Text},
    {KindId::Paragraph, State | Color | Link | AlignedText},
    {KindId::MenuBar, AutoSize | Icon | Border | Selection | Link},
    {KindId::TextInput, AutoSize | State | TwoColors | Opacity | AlignedText},
    {KindId::List, ScrollBar | Border | TwoColors | Selection | Link | List | Text},
    {KindId::TextArea, State | ScrollBar | TwoColors | Opacity | BoxedText},
    {KindId::ComboBox, AutoSize | Icon | State | Link | Text},
    {KindId::RuleH, Color | Opacity},
    {KindId::RuleV, Color | Opacity},
    {KindId::GroupBox, Color | Opacity},
    {KindId::HelpButton, Link},
    {KindId::ColorPicker, Color},
    {KindId::Progress, Progress},
    {KindId::ScrollH, Value},
    {KindId::ScrollV, Value},
    {KindId::SliderH, State | Value},
    {KindId::SliderV, State | Value},
    {KindId::ScratchOut, Color},
    {KindId::CurlybraceH, Color | Curly | Horizontal | Text},
    {KindId::CurlybraceV, Color | Curly | Vertical | Text},
    {KindId::Button, AutoSize | Icon | State | TwoColors | Link | Text},
    {KindId::OnOffSwitch, OnOff | Link},
    {KindId::Keyboard, AutoSize | Keyboard},
    {KindId::CheckBox, AutoSize | Icon | State | Link | Text},
    {KindId::RadioButton, AutoSize | Icon | State | Link | Text},
    {KindId::Search, AutoSize | Link},
    {KindId::Stepper, AutoSize | State | Text},
    {KindId::Date, AutoSize | State},
    {KindId::Comment, TwoColors | BoxedText},
    {KindId::ButtonMultiline, AutoSize | Icon | TwoColors | Opacity | Link},
    {KindId::ButtonGroup, AutoSize | Selection | Link | Text},
    {KindId::Alert, AutoSize},
    {KindId::Image, AutoSize | Image | Border | Link | Text},
    {KindId::Icon, Icon | Border | Color | Link},
    {KindId::IconName, AutoSize | Icon | State | Border | Color | LabelPosition | Link | AlignedText},
    {KindId::CoverFlow, Image | ScrollBar},
    {KindId::CheckBoxes, AutoSize | Link | Text},
    {KindId::RadioButtons, AutoSize | Link | Text},
    {KindId::TabH,
     ScrollBar | Border | Color | Opacity | Selection | TabPosition | Horizontal | Link | AlignedText},
    {KindId::TabV,
     ScrollBar | Border | Color | Opacity | Selection | TabPosition | Vertical | Link | AlignedText},
    {KindId::MenuList, Selection | Link},
    {KindId::Accordion, AutoSize | ScrollBar | Selection | Link},
    {KindId::ButtonIPhone, AutoSize | Icon | State | TwoColors | Point | Link | Text},
    {KindId::Canvas, ScrollBar | TwoColors | Opacity | BorderStyle | Link},
    {KindId::IPhone, AutoSize | IPhone},
    {KindId::ListIPhone, AutoSize | Border},
    {KindId::ToolTip, TwoColors | Direction | BoxedText},
    {KindId::Window, ScrollBar | Window},
    {KindId::ModalScreen, Link},
    {KindId::Tree, ScrollBar | Border | Color | Opacity | Selection | Link | Text},
    {KindId::Table, AutoSize | ScrollBar | Border | TwoColors | Selection | List | GridLines | AlignedText},
    {KindId::Browser, ScrollBar | Color},
    {KindId::Shape, Icon | TwoColors | Opacity | Shape | Width | Mirror | Link | Text},
    {KindId::CallOut, Color | Opacity | Text},
    {KindId::ObjectGroup, Name},
};

} // namespace

RowSet OfKind(KindId kind)
{
    const auto* entry = std::ranges::find(kKindRows, kind, [](const auto& entry) { return entry.kind; });
    return Bounds | (entry == std::end(kKindRows) ? 0 : entry->rows);
}

} // namespace kanvix::row
