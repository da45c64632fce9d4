#pragma once

#include <QSizeF>
#include <QString>

namespace kanvix {

/// What an element shows. Files store these numbers as "objectID".
enum class KindId : int {
    Label = 0,
    Arrow = 1,
    PieChart = 2,
    Link = 3,
    Title = 4,
    Subtitle = 5,
    LinkBar = 6,
    Breadcrumbs = 7,
    TagCloud = 8,
    Paragraph = 9,
    MenuBar = 10,
    TextInput = 11,
    List = 12,
    TextArea = 13,
    ComboBox = 14,
    RuleH = 15,
    RuleV = 16,
    SplitterH = 17,
    SplitterV = 18,
    GroupBox = 19,
    VideoPlayer = 20,
    Webcam = 21,
    Map = 22,
    RedX = 23,
    Calendar = 24,
    BarChart = 25,
    ColumnChart = 26,
    LineChart = 27,
    PlaybackControls = 28,
    HelpButton = 29,
    ColorPicker = 30,
    Progress = 31,
    ScrollH = 32,
    ScrollV = 33,
    SliderH = 34,
    SliderV = 35,
    ScratchOut = 36,
    CurlybraceH = 37,
    CurlybraceV = 38,
    Button = 39,
    OnOffSwitch = 40,
    Keyboard = 41,
    FormattingToolBar = 42,
    VolumeSlider = 43,
    CheckBox = 44,
    RadioButton = 45,
    Search = 46,
    Stepper = 47,
    Date = 48,
    Comment = 49,
    ButtonMultiline = 50,
    ButtonGroup = 51,
    Alert = 52,
    Image = 53,
    Icon = 54,
    IconName = 55,
    CoverFlow = 56,
    CheckBoxes = 57,
    RadioButtons = 58,
    TabH = 59,
    TabV = 60,
    MenuList = 61,
    Accordion = 62,
    ButtonIPhone = 63,
    Canvas = 64,
    IPhone = 65,
    ListIPhone = 66,
    ToolTip = 67,
    Window = 68,
    ModalScreen = 69,
    Tree = 70,
    Table = 71,
    Browser = 72,
    Shape = 73,
    CallOut = 74,
    PickerIPhone = 75,
    ObjectGroup = 76,
};

/// The number of kinds that the factory makes: all but the group.
inline constexpr int kElementKindCount = int(KindId::ObjectGroup);

QString KindName(KindId id);
/// The size of a new element before it fits itself to its content.
QSizeF DefaultSize(KindId id);

} // namespace kanvix
