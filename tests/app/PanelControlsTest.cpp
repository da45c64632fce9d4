#include "app/AppTest.h"
#include "dialogs/ImageDlg.h"
#include "dialogs/LinkDlg.h"
#include "support/Documents.h"
#include "support/PropertyPanel.h"

#include <ranges>

namespace kanvix::test {
namespace {

/// How the user leaves a field of the panel without Return.
enum class Leave { CanvasClick, Tab, OtherPage, Save, Quit, Close };
const char* const kLeaves[] = {"CanvasClick", "Tab", "OtherPage", "Save", "Quit", "Close"};

struct Field
{
    const char* row;
    QString typed;
    /// What the element holds of the field.
    std::function<QString(const ObjectPtr&)> value;
};

const Field kFields[] = {
    {"Bounds:", "200,100  120,30",
     [](const ObjectPtr& object) {
         const QRect r = object->Rect().toRect();
         return QString("%1,%2  %3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
     }},
    {"Name:", "Navigation", [](const ObjectPtr& object) { return AsGroup(object)->name; }},
};

class PanelField : public AppTest
{
protected:
    /// A label, or a group of two, selected, and the field given the keys.
    QLineEdit& Prepare(const Field& shown)
    {
        const QString row = shown.row;
        if (row == "Name:") {
            Add("a");
            Add("b", {300, 300});
            Press("Ctrl+A, Ctrl+G");
        } else {
            Add("a", {100, 100});
        }
        m_element = Doc().SelectedObjects().front();
        auto& field = Control<QLineEdit>(*Find<Property>(), row);
        field.setFocus();
        m_steps = Doc().CurrentPage().undoStack.index();
        m_before = shown.value(m_element);
        return field;
    }

    int Steps() { return Doc().CurrentPage().undoStack.index() - m_steps; }

    ObjectPtr m_element;
    int m_steps = 0;
    QString m_before;
};

class PanelFields : public PanelField, public testing::WithParamInterface<std::tuple<int, Leave>>
{
protected:
    const Field& Row() const { return kFields[std::get<0>(GetParam())]; }
};

} // namespace

// What is typed counts however the field is left, as one step, and is in what is saved.
TEST_P(PanelFields, ATextLeftWithoutReturnIsAppliedAsOneStep)
{
    const Leave leave = std::get<1>(GetParam());
    QLineEdit& field = Prepare(Row());
    field.setText(Row().typed);
    const QString path = TempPath("fields.kanvix");
    const auto saved = [&] {
        MainDoc doc;
        EXPECT_TRUE(OpenPackage(doc, path, false).read);
        return doc.CurrentObjects().size() == 1 ? Row().value(doc.CurrentObjects().front()) : QString();
    };
    switch (leave) {
    case Leave::CanvasClick:
        QTest::mouseClick(&View(), Qt::LeftButton, {}, QPoint(700, 500));
        EXPECT_TRUE(Doc().SelectedObjects().empty());
        break;
    case Leave::Tab:
        QTest::keyClick(&field, Qt::Key_Tab);
        EXPECT_TRUE(Find<Property>()->isAncestorOf(QApplication::focusWidget()));
        break;
    case Leave::OtherPage:
        Menus().act_New->trigger();
        Doc().SetCurrentPage(0);
        break;
    case Leave::Save:
        user.ChooseFile(path);
        Press("Ctrl+S");
        EXPECT_EQ(saved(), Row().typed);
        break;
    case Leave::Quit:
    case Leave::Close:
        user.Press(QMessageBox::Save).ChooseFile(path);
        leave == Leave::Quit ? Press("Ctrl+Q") : void(window->close());
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(saved(), Row().typed);
        break;
    }
    EXPECT_EQ(Row().value(m_element), Row().typed);
    EXPECT_EQ(Steps(), 1);
    Doc().Undo();
    EXPECT_EQ(Row().value(m_element), m_before);
}

// Escape puts back what the field showed, and changes nothing.
TEST_F(PanelField, EscapePutsTheValueBack)
{
    for (const Field& row : kFields) {
        Start();
        QLineEdit& field = Prepare(row);
        const QString shown = field.text();
        field.setText(row.typed);
        QTest::keyClick(&field, Qt::Key_Escape);
        EXPECT_EQ(field.text(), shown) << row.row;
        EXPECT_TRUE(View().hasFocus());
        EXPECT_EQ(Steps(), 0);
        EXPECT_EQ(row.value(m_element), m_before);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWayOut, PanelFields,
                         testing::Combine(testing::Range(0, int(std::size(kFields))),
                                          testing::Values(Leave::CanvasClick, Leave::Tab, Leave::OtherPage,
                                                          Leave::Save, Leave::Quit, Leave::Close)),
                         [](const auto& info) {
                             return QString(kFields[std::get<0>(info.param)].row).chopped(1).toStdString()
                                    + "_" + kLeaves[int(std::get<1>(info.param))];
                         });

// A push button keeps the keys after a click, as the other controls do, a button whose dialog was cancelled
// too: the keys of the page leave the element alone. The arrow keys move among the panel's buttons.
TEST_F(PanelField, AClickedButtonKeepsTheKeys)
{
    const struct
    {
        KindId kind;
        const char* button;
        const char* keys;
    } cases[] = {
        {KindId::Label, "Bold", "Delete"},       {KindId::Label, "Italic", "Left, Left, Left"},
        {KindId::Label, "TextAlign2", "Delete"}, {KindId::Label, "Text1", "Up"},
        {KindId::Label, "Resize", "Delete"},     {KindId::Arrow, "Arrow_Square", "Left, Left, Left"},
        {KindId::Arrow, "ArrowType0", "Delete"}, {KindId::Label, "Link to...", "Delete"},
        {KindId::Image, "Load...", "Delete"},
    };
    for (const auto& [kind, name, keys] : cases) {
        Start();
        const ObjectPtr element = CreateObject(kind, {100, 100});
        Push<AddCommand>(Doc(), element);
        const auto buttons = Find<Property>()->findChildren<QAbstractButton*>();
        const auto button = std::ranges::find_if(buttons, [&](const QAbstractButton* button) {
            return button->isVisible() && (button->objectName() == name || button->text() == name);
        });
        ASSERT_NE(button, buttons.end()) << name;
        if (kind == KindId::Image)
            user.Expect<ImageDlg>(&QDialog::reject);
        else if ((*button)->text() == name)
            user.Expect<LinkDlg>(&QDialog::reject);
        QTest::mouseClick(*button, Qt::LeftButton);
        const QPointF place = element->Rect().topLeft();
        Press(keys);
        if (QString(keys).contains("Left"))
            EXPECT_TRUE(Find<Property>()->isAncestorOf(QApplication::focusWidget())) << name;
        else
            EXPECT_EQ(QApplication::focusWidget(), *button) << name;
        EXPECT_EQ(Objects().size(), 1u) << name;
        EXPECT_EQ(element->Rect().topLeft(), place) << name;
    }
}

// Tab and Shift+Tab go round the panel's controls, each once, in the order in which they stand, and never
// onto the page.
TEST_F(PanelField, TabKeepsToThePanel)
{
    Add("a");
    const auto* panel = Find<Property>();
    QWidget* const bounds = &Control<QLineEdit>(*panel, "Bounds:");
    bounds->setFocus();
    int walked = 0;
    for (QWidget* control = bounds; (Press("Tab"), QApplication::focusWidget() != bounds); ++walked) {
        ASSERT_LT(walked, 30) << "the keys never come back";
        QWidget* next = QApplication::focusWidget();
        const QPoint from = control->mapTo(panel, control->rect().center());
        const QPoint to = next->mapTo(panel, next->rect().center());
        const bool sameLine = std::abs(to.y() - from.y()) <= control->height() / 4;
        EXPECT_TRUE(sameLine ? to.x() > from.x() : to.y() > from.y()) << walked;
        control = next;
    }
    EXPECT_GE(walked, 10) << "the label's controls";

    Start();
    Add("a");
    Add("b", {300, 300});
    Press("Ctrl+A, Ctrl+G");
    panel = Find<Property>();
    auto& name = Control<QLineEdit>(*panel, "Name:");
    name.setFocus();
    QList<QWidget*> visited;
    for (QWidget* control = &name; !visited.contains(control); control = QApplication::focusWidget()) {
        ASSERT_TRUE(panel->isAncestorOf(control));
        visited += control;
        Press("Tab");
    }
    EXPECT_EQ(QApplication::focusWidget(), &name);
    EXPECT_EQ(visited.size(), 3) << "the name, Customize and the bounds";
    for (QWidget* control : visited | std::views::reverse) {
        Press("Shift+Tab");
        EXPECT_EQ(QApplication::focusWidget(), control);
    }
    Press("Left, Delete");
    ASSERT_EQ(Objects().size(), 1u);
    EXPECT_EQ(Objects().front()->Rect().x(), 100);
}

} // namespace kanvix::test
