#include "e2e/Desktop.h"
#include "elements/Factory.h"
#include "model/Mixins.h"
#include "storage/Package.h"

namespace kanvix::test {

class PanelPage;

namespace {

// The page: a text input box, a list and a button. Where each shows on the screen, the window maximized.
constexpr QRectF kInput(100, 100, 200, 30);
constexpr QRectF kList(500, 100, 150, 150);
constexpr QRectF kButton(100, 600, 100, 30);
constexpr QPoint kOnInput(150, 220);
constexpr QPoint kOnList(550, 255);
// In the title bar of the panel, which shows when the pointer has rested on the selection.
constexpr QPoint kInputPanel(109, 247);
constexpr QPoint kListPanel(508, 367);

// The controls of the floating panel, which stands below the selected element. The bounds field takes four
// digits for each number.
constexpr QPoint kBoundsField(249, 294);
constexpr QPoint kStateBox(249, 345);
constexpr QPoint kColorButton(183, 371);
constexpr QPoint kOpacityHandle(260, 395);
constexpr QPoint kOpacityTrack(207, 395);
constexpr QPoint kSizeBox(259, 420);
constexpr QPoint kShowBorder(578, 461);
constexpr QPoint kBold(183, 420);
// Beside every element.
constexpr QPoint kOnCanvas(800, 560);

/// One step of the user: keys, typing, or a click that opens or closes windows of the program.
struct Step
{
    enum { Keys, Type, Click } what;
    QString text;
    QPoint at;
    int windows = 1;
};

Step Keys(const QString& keys, int windows = 1)
{
    return {Step::Keys, keys, {}, windows};
}

Step Type(const QString& text)
{
    return {Step::Type, text, {}};
}

Step Click(const QPoint& at, int windows = 1)
{
    return {Step::Click, {}, at, windows};
}

/// A click on a control of the panel and the keys that follow it. The page is described with the input box
/// first ("T"), then the list ("L") and the button ("B"): an "X" where the caption was typed, then the left
/// edge, and what the panel changes, the opacity in percent, the state, the font size, the colour and the
/// border.
struct Case
{
    const char* name;
    bool list;
    std::vector<Step> steps;
    /// The page after the steps and Escape, and Right, which the canvas takes again.
    QString page;
    /// How many steps of the history the steps have made.
    int edits;
};

const Case kCases[] = {
    {"BoundsField",
     false,
     {Click(kBoundsField), Keys("ctrl+a Delete"), Type("0120010002000030"), Keys("Return")},
     "T@121 o57 s0 10pt #ffffff | L@500 b1 | B@100",
     1},
    {"UndoAndRedoInTheField",
     false,
     {Click(kBoundsField), Keys("ctrl+a Delete"), Type("0130010002000030"), Keys("ctrl+z ctrl+y Return")},
     "T@131 o57 s0 10pt #ffffff | L@500 b1 | B@100",
     1},
    {"SliderHandle",
     false,
     {Click(kOpacityHandle), Keys("Left Left Left Delete")},
     "T@102 o54 s0 10pt #ffffff | L@500 b1 | B@100",
     3},
    {"SliderTrack",
     false,
     {Click(kOpacityTrack), Keys("Right Delete")},
     "T@102 o48 s0 10pt #ffffff | L@500 b1 | B@100",
     2},
    {"StateBox",
     false,
     {Click(kStateBox, 2), Keys("Escape"), Keys("Down Delete")},
     "T@102 o57 s1 10pt #ffffff | L@500 b1 | B@100",
     1},
    {"SizeBox",
     false,
     // Select All selects the page's elements, and leaves the keys in the panel as it changes.
     {Click(kSizeBox, 2), Keys("Escape"), Keys("Down Down ctrl+a Delete")},
     "T@102 o57 s0 12pt #ffffff | L@501 b1 | B@101",
     2},
    {"ColorButton",
     false,
     {Click(kColorButton, 2), Keys("Escape"), Keys("Delete space", 2), Keys("Escape")},
     "T@102 o57 s0 10pt #ffffff | L@500 b1 | B@100",
     0},
    {"CheckBox",
     true,
     {Click(kShowBorder), Keys("space Delete")},
     "T@100 o57 s0 10pt #ffffff | L@502 b1 | B@100",
     2},
};

QString Described(const MainDoc& doc)
{
    QStringList objects;
    for (const ObjectPtr& object : doc.CurrentObjects()) {
        QString text = QString("%1%2@%3")
                           .arg(object->Kind() == KindId::TextInput ? 'T'
                                : object->Kind() == KindId::List    ? 'L'
                                                                    : 'B')
                           .arg(object->caption.endsWith('X') ? "X" : "")
                           .arg(object->Rect().x());
        if (object->Kind() == KindId::TextInput)
            text += QString(" o%1 s%2 %3pt %4")
                        .arg(qRound(dynamic_cast<const Opacity&>(*object).opacity * 100))
                        .arg(dynamic_cast<const State&>(*object).state)
                        .arg(object->FontSize())
                        .arg(dynamic_cast<const Color1&>(*object).color1.name());
        if (object->Kind() == KindId::List)
            text += QString(" b%1").arg(dynamic_cast<const Border&>(*object).border);
        objects += text;
    }
    return objects.join(" | ");
}

} // namespace

/// The program on the page.
class PanelPage : public Desktop
{
protected:
    void SetUp() override
    {
        Desktop::SetUp();
        MainDoc doc;
        const ObjectPtr input = CreateObject(KindId::TextInput);
        input->SetRect(kInput);
        dynamic_cast<Opacity&>(*input).opacity = 0.57f;
        const ObjectPtr list = CreateObject(KindId::List);
        list->SetRect(kList);
        const ObjectPtr button = CreateObject(KindId::Button);
        button->SetRect(kButton);
        doc.CurrentPage().objects = {input, list, button};
        m_path = TempPath("panel.kanvix");
        ASSERT_TRUE(WritePackage(doc, m_path));
        m_original = Described(doc);
    }

    void Take(const Step& step)
    {
        if (step.what == Step::Keys)
            Desktop::Keys(step.text);
        else if (step.what == Step::Type)
            Desktop::Type(step.text);
        else
            Desktop::Click(step.at);
        WaitUntil("the windows", [&] { return ProgramWindows() == step.windows; });
    }

    /// Starts the program and selects the element of the case, with a step undone, which Redo would bring
    /// back.
    QProcess& StartOn(const Case& row)
    {
        QProcess& program = StartEditor({m_path}, "panel - ");
        const QPoint panel = row.list ? kListPanel : kInputPanel;
        const QColor canvas = PaintedPixel(panel);
        Click(row.list ? kOnList : kOnInput);
        WaitUntil("the panel", [&] { return Screenshot().pixelColor(panel) != canvas; });
        Desktop::Keys("Right Right ctrl+z");
        return program;
    }

    /// The page once each step of the case is undone.
    QString Undone(const Case& row) const
    {
        return QString(m_original).replace(row.list ? "L@500" : "T@100", row.list ? "L@501" : "T@101");
    }

    QString Saved()
    {
        MainDoc doc;
        SaveAndRead(m_path, doc);
        return Described(doc);
    }

    QString m_path;
    QString m_original;
};

/// With or without a caption being typed when the control is clicked.
class PanelKeys : public PanelPage, public testing::WithParamInterface<std::pair<const Case*, bool>>
{
};

// After a click on a control of the panel the keys are the control's, until Escape gives them back to the
// canvas: the keys of the page, Delete, Space and Ctrl+A among them, leave the page alone, and Undo and Redo
// in a field step through its typing. An open caption edit ends first, as a step of its own.
TEST_P(PanelKeys, AClickGivesTheControlTheKeys)
{
    const auto& [row, editing] = GetParam();
    QProcess& program = StartOn(*row);
    if (editing) {
        Desktop::Keys(row->list ? "Return ctrl+End" : "Return End");
        Desktop::Type("X");
    }
    for (const Step& step : row->steps)
        Take(step);
    Desktop::Keys("Escape Right");

    QString page = row->page;
    if (editing)
        page.replace(row->list ? "L@" : "T@", row->list ? "LX@" : "TX@");
    EXPECT_EQ(Saved(), page);
    Desktop::Keys(QString(" ctrl+z").repeated(1 + row->edits + editing).trimmed());
    EXPECT_EQ(Saved(), Undone(*row)) << "after an Undo of each step";
    Desktop::Keys("ctrl+q");
    WaitForExit(program);
}

namespace {

/// How the user leaves a control of the panel after an edit in it.
enum class Leave { CanvasClick, Tab, Save, Quit };
const char* const kLeaves[] = {"CanvasClick", "Tab", "Save", "Quit"};

/// An edit in a control of each kind, as in Case, where " plain" says that the input box is no longer bold.
const Case kEdits[] = {
    {"Field",
     false,
     {Click(kBoundsField), Keys("ctrl+a Delete"), Type("0120010002000030")},
     "T@120 o57 s0 10pt #ffffff | L@500 b1 | B@100",
     1},
    {"Slider",
     false,
     {Click(kOpacityHandle), Keys("Left Left")},
     "T@101 o55 s0 10pt #ffffff | L@500 b1 | B@100",
     2},
    {"Box",
     false,
     {Click(kStateBox, 2), Keys("Escape"), Keys("Down")},
     "T@101 o57 s1 10pt #ffffff | L@500 b1 | B@100",
     1},
    {"CheckBox", true, {Click(kShowBorder)}, "T@100 o57 s0 10pt #ffffff | L@501 b0 | B@100", 1},
    {"ColorButton",
     false,
     {Click(kColorButton, 2), Keys("Escape")},
     "T@101 o57 s0 10pt #ffffff | L@500 b1 | B@100",
     0},
    {"PushButton", false, {Click(kBold)}, "T@101 o57 s0 10pt #ffffff plain | L@500 b1 | B@100", 1},
};

QString WithStyle(const MainDoc& doc)
{
    QString page = Described(doc);
    for (const ObjectPtr& object : doc.CurrentObjects()) {
        if (object->Kind() == KindId::TextInput && !object->font.bold())
            page.replace(" | L", " plain | L");
    }
    return page;
}

} // namespace

class PanelLeave : public PanelPage, public testing::WithParamInterface<std::tuple<int, int>>
{
};

// An edit in a control of the panel counts however the control is left, and each of its steps is one to undo:
// a field's typing is applied, and the other controls have applied theirs already.
TEST_P(PanelLeave, WhatWasDoneInTheControlIsSavedAndUndoneStepByStep)
{
    const Case* row = &kEdits[std::get<0>(GetParam())];
    const Leave way = Leave(std::get<1>(GetParam()));
    QProcess& program = StartOn(*row);
    for (const Step& step : row->steps)
        Take(step);

    MainDoc saved;
    if (way == Leave::CanvasClick)
        Desktop::Click(kOnCanvas);
    else if (way == Leave::Tab)
        Desktop::Keys("Tab");
    if (way == Leave::Quit) {
        Take(test::Keys("ctrl+q", 2));
        Desktop::Keys("Return"); // Save.
        WaitForExit(program);
        EXPECT_TRUE(OpenPackage(saved, m_path, false).read);
    } else {
        SaveAndRead(m_path, saved);
    }
    EXPECT_EQ(WithStyle(saved), row->page);
    if (way == Leave::Quit)
        return;

    Desktop::Keys(QString(" ctrl+z").repeated(row->edits).prepend("Escape"));
    MainDoc undone;
    SaveAndRead(m_path, undone);
    EXPECT_EQ(WithStyle(undone), Undone(*row)) << "after an Undo of each step";
    Desktop::Keys("ctrl+q");
    WaitForExit(program);
}

INSTANTIATE_TEST_SUITE_P(Controls, PanelLeave,
                         testing::Combine(testing::Range(0, int(std::size(kEdits))), testing::Range(0, 4)),
                         [](const auto& info) {
                             return std::string(kEdits[std::get<0>(info.param)].name) + "_"
                                    + kLeaves[std::get<1>(info.param)];
                         });

std::vector<std::pair<const Case*, bool>> Cases()
{
    std::vector<std::pair<const Case*, bool>> cases;
    for (const Case& row : kCases) {
        for (const bool editing : {false, true})
            cases.emplace_back(&row, editing);
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Controls, PanelKeys, testing::ValuesIn(Cases()), [](const auto& info) {
    return std::string(info.param.first->name) + (info.param.second ? "_WhileEditing" : "");
});

} // namespace kanvix::test
