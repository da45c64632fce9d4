#include "model/Kinds.h"

namespace kanvix {
namespace {

// In the order of KindId.
constexpr struct
{
    const char* name;
    QSize size;
} kKinds[] = {
    {"Label / Text", {100, 20}},
    {"Arrow / Line", {150, 100}},
    {"Pie Chart", {180, 180}},
    {"Link", {60, 20}},
    {"Title", {220, 55}},
    {"Subtitle", {150, 25}},
    {"Link Bar", {300, 25}},
    {"Breadcrumbs", {300, 25}},
    {"Tag Cloud", {350, 250}},
    {"Paragraph of Text", {200, 200}},
    {"Menu Bar", {300, 25}},
    {"Text Input Box / Text Field", {100, 20}},
    {"List Input", {120, 120}},
    {"Text Area Input", {200, 120}},
    {"ComboBox / DropDown List", {100, 20}},
    {"Horizontal Rule / Line", {100, 4}},
    {"Vertical Rule / Line", {4, 100}},
    {"Horizontal Splitter", {100, 8}},
    {"Vertical Splitter", {8, 100}},
    {"Group", {200, 170}},
    {"Video Player", {200, 200}},
    {"Webcam", {200, 200}},
    {"Map", {200, 200}},
    {"Red X / X-Nay", {200, 200}},
    {"Calendar", {200, 200}},
    {"Bar Chart", {187, 175}},
    {"Column Chart", {187, 175}},
    {"Line Chart", {187, 175}},
    {"Playback Controls", {200, 200}},
    {"Help Button", {200, 200}},
    {"Color Picker", {200, 200}},
    {"Progress Bar", {100, 20}},
    {"Horizontal Scroll", {100, 14}},
    {"Vertical Scroll", {14, 100}},
    {"Horizontal Slider", {33, 14}},
    {"Vertical Slider", {14, 33}},
    {"Scratch Out", {200, 200}},
    {"Horizontal Curly Brace", {200, 200}},
    {"Vertical Curly Brace", {200, 200}},
    {"Button", {65, 28}},
    {"ON/OFF switch", {200, 200}},
    {"iPhone Keyboard", {200, 200}},
    {"Formatting ToolBar", {300, 28}},
    {"Volume Slider", {72, 16}},
    {"CheckBox", {100, 20}},
    {"Radio Button", {100, 20}},
    {"Search Box", {94, 25}},
    {"Stepper / Spinner", {60, 26}},
    {"Date Input / Date Picker", {150, 32}},
    {"Note / Comment", {120, 125}},
    {"Multiline Button", {155, 78}},
    {"Button Group / Button Bar", {200, 120}},
    {"Alert Box", {200, 120}},
    {"Image", {150, 150}},
    {"Icon", {100, 100}},
    {"Icon with Name", {100, 100}},
    {"Cover Flow", {100, 100}},
    {"CheckBoxes", {100, 300}},
    {"Radio Buttons", {100, 300}},
    {"Horizontal Tabs", {256, 170}},
    {"Vertical Tabs", {256, 170}},
    {"Menu", {300, 300}},
    {"Accordion", {300, 300}},
    {"iPhone Button", {100, 50}},
    {"Rectangle / Canvas / Panel", {100, 70}},
    {"iPhone", {200, 200}},
    {"iPhone Menu", {200, 200}},
    {"Tooltip / Balloon", {200, 200}},
    {"Window / Dialog", {450, 400}},
    {"Modal Screen", {300, 200}},
    {"Tree List / Tree Pane", {200, 200}},
    {"Table / Data Grid", {200, 200}},
    {"Browser", {450, 400}},
    {"Geometric Shape", {50, 50}},
    {"Callout", {40, 40}},
    {"iPhone Picker", {244, 170}},
    {"Object Group", {0, 0}},
};
static_assert(std::size(kKinds) == kElementKindCount + 1);

} // namespace

QString KindName(KindId id)
{
    return QString::fromLatin1(kKinds[int(id)].name);
}

QSizeF DefaultSize(KindId id)
{
    return kKinds[int(id)].size;
}

} // namespace kanvix
