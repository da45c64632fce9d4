#include "panels/property/Property.h"

#include "elements/Factory.h"
#include "model/Mixins.h"
#include "panels/property/PropertySection.h"
#include "support/Documents.h"
#include "support/Modal.h"
#include "support/PropertyPanel.h"

#include <QClipboard>
#include <QSignalSpy>

namespace kanvix::test {
namespace {

class PropertyTest : public testing::Test
{
protected:
    PropertyTest()
    {
        window.resize(800, 600);
        window.show();
        panel.SetFloating(true);
    }

    void Show(const ObjectList& objects)
    {
        panel.SetObjects(objects);
        panel.show();
        panel.setFixedSize(panel.sizeHint());
    }

    template <class Mixin>
    void Show(KindId kind, const std::function<void(Mixin&)>& prepare)
    {
        const ObjectPtr object = CreateObject(kind);
        prepare(dynamic_cast<Mixin&>(*object));
        Show({object});
    }

    QString Title() const { return panel.findChild<QLabel*>({}, Qt::FindDirectChildrenOnly)->text(); }
    QString Rows() const { return ShownRows(panel).join(' '); }
    bool Shows(const char* icon) const { return panel.findChild<QWidget*>(icon)->isVisible(); }

    MainDoc doc;
    QWidget window;
    Property panel{doc, &window};
};

GroupPtr NewGroup()
{
    return GroupOf({CreateObject(KindId::Label), CreateObject(KindId::Button, {50, 50})});
}

TEST_F(PropertyTest, ShowsTheRowsOfTheKindAndNoOthers)
{
    const struct
    {
        KindId kind;
        const char* rows;
        QList<const char*> shown, hidden;
    } cases[] = {
        {KindId::Label,
         "Bounds: Auto-Size: State: Color: Orientation: Link: Text:",
         {"TextAlign0"},
         {"TextAlignV0", "Align0"}},
        {KindId::PieChart, "Bounds:", {}, {}},
        {KindId::Table, "Bounds: Auto-Size: ScrollBar: Border: Color: Selection: List: Text:", {"Grid0"}, {}},
        {KindId::List,
         "Bounds: ScrollBar: Border: Color: Selection: Link: List: Text:",
         {"Bold"},
         {"Grid0", "TextAlign0"}},
        {KindId::CurlybraceH, "Bounds: Color: Curly: Text:", {"Curly0", "Curly1"}, {"Curly2", "Curly3"}},
        {KindId::CurlybraceV, "Bounds: Color: Curly: Text:", {"Curly2", "Curly3"}, {"Curly0", "Curly1"}},
        {KindId::ToolTip, "Bounds: Color: Direction: Text:", {"TextAlign2", "TextAlignV2"}, {}},
    };
    for (const auto& [kind, rows, shown, hidden] : cases) {
        Show({CreateObject(kind)});
        EXPECT_EQ(Rows(), rows);
        for (const char* icon : shown)
            EXPECT_TRUE(Shows(icon)) << icon << " in " << rows;
        for (const char* icon : hidden)
            EXPECT_FALSE(Shows(icon)) << icon << " in " << rows;
    }
}

TEST_F(PropertyTest, SeveralElementsShowWhatTheyShare)
{
    Show({CreateObject(KindId::LinkBar, {7, 8}), CreateObject(KindId::LinkBar)});
    EXPECT_EQ(Title(), "(2) Link Bar");
    EXPECT_EQ(Rows(), "Bounds: Text:");
    EXPECT_TRUE(Control<QLineEdit>(panel, "Bounds:").text().startsWith("7,8 "));
    EXPECT_TRUE(Shows("Align0"));

    Show({CreateObject(KindId::Label), CreateObject(KindId::Label), CreateObject(KindId::Button)});
    EXPECT_EQ(Title(), "(3) Objects");
    EXPECT_EQ(Rows(), "");

    Show({NewGroup(), NewGroup()});
    EXPECT_EQ(Title(), "(2) Object Group");
    EXPECT_EQ(Rows(), "");
    EXPECT_TRUE(Shows("Align0"));
}

TEST_F(PropertyTest, ItsSizeDependsOnTheKindAloneAndIsKnownAtOnce)
{
    Show({CreateObject(KindId::Link)});
    const QSize size = panel.size();
    Show({CreateObject(KindId::ToolTip)});
    QCoreApplication::processEvents();
    Show({CreateObject(KindId::Link)});
    EXPECT_EQ(panel.size(), size);
}

TEST_F(PropertyTest, AWidePanelKeepsTheControlsOfALineTogether)
{
    Show({CreateObject(KindId::Button)});
    panel.setFixedSize(panel.sizeHint() + QSize(200, 0));
    QApplication::processEvents();
    const QWidget& row = *panel.findChild<QWidget*>("Icon:");
    auto line = row.findChildren<QWidget*>();
    std::ranges::sort(line, {}, &QWidget::x);
    ASSERT_EQ(line.size(), 4);
    for (int i = 1; i < line.size(); ++i)
        EXPECT_LE(line[i]->x() - line[i - 1]->geometry().right(), 8) << i;
}

TEST_F(PropertyTest, CombosListWhatTheElementOffers)
{
    Show<State>(KindId::CheckBox, [](State& box) { box.state = State::Disabled; });
    const auto& states = Control<QComboBox>(panel, "State:");
    EXPECT_EQ(states.count(), 4);
    EXPECT_EQ(states.currentText(), "Disabled");
    Show<State>(KindId::TextInput, [](State& input) { input.state = State::DisabledAndSelected; });
    EXPECT_EQ(states.itemText(1), "In Focus");
    EXPECT_EQ(states.currentIndex(), -1);
    Show<State>(KindId::TextInput, [](State& input) { input.state = 99; });
    EXPECT_EQ(states.currentText(), "Normal");

    Show<Object>(KindId::LinkBar, [](Object& bar) {
        bar.caption = "a,b,c";
        bar.SetFontSize(15);
        dynamic_cast<Selection&>(bar).selectedIndex = 2;
    });
    EXPECT_EQ(Control<QComboBox>(panel, "Selection:").itemText(0), "None");
    EXPECT_EQ(Control<QComboBox>(panel, "Selection:").currentText(), "b");
    EXPECT_EQ(Control<QComboBox>(panel, "Text:").currentIndex(), -1);
}

TEST_F(PropertyTest, ThePenSliderHasTheRangeOfTheKind)
{
    Show({CreateObject(KindId::Arrow)});
    const auto& slider = Control<QSlider>(panel, "Width:");
    EXPECT_EQ(std::pair(slider.minimum(), slider.maximum()), std::pair(2, 5));
    Show<PenWidth>(KindId::Shape, [](PenWidth& pen) { pen.penWidth = 7; });
    EXPECT_EQ(slider.minimum(), 1);
    EXPECT_EQ(slider.value(), 7);
}

TEST(Percent, GivesBackEveryWholePercentageAndRoundsOthersDown)
{
    for (int percent = 0; percent <= 100; ++percent)
        EXPECT_EQ(Percent(float(percent) / 100), percent);
    EXPECT_EQ(Percent(0.337f), 33);
    EXPECT_EQ(Percent(0.999f), 99);
    EXPECT_EQ(Percent(1e30f), 100);
}

// Filling the slider sends nothing, a key its final value at once, and a drag its live values and then its
// final one.
TEST_F(PropertyTest, AKeySendsAtOnceAndADragOnRelease)
{
    QSignalSpy sent(&panel, &Property::signal_Opacity);
    Show<Opacity>(KindId::Canvas, [](Opacity& canvas) { canvas.opacity = 0.57f; });
    auto& slider = Control<QSlider>(panel, "Opacity:");
    EXPECT_EQ(slider.value(), 57);
    EXPECT_EQ(sent.size(), 0);
    QTest::keyClick(&slider, Qt::Key_Right);
    EXPECT_EQ(QList<QVariantList>(sent), (QList<QVariantList>{{58, true}}));

    sent.clear();
    Drag(slider, 40);
    EXPECT_EQ(QList<QVariantList>(sent), (QList<QVariantList>{{40, false}, {40, true}}));
}

TEST_F(PropertyTest, BoundsAreRoundedAndOnlyChangesAreSent)
{
    QSignalSpy sent(&panel, &Property::signal_XYWH);
    Show<Object>(KindId::Canvas, [](Object& object) { object.SetRect({-3, 0, 12000, 1e30}); });
    auto& field = Control<QLineEdit>(panel, "Bounds:");
    EXPECT_EQ(field.text(), "0,0  9999,9999");
    Show<Object>(KindId::PieChart, [](Object& object) { object.SetRect({9999, 9999, 9999, 9999}); });
    // Shown whole: the frame, the padding and the line edit's own margin on either side.
    EXPECT_GE(field.width(), field.fontMetrics().horizontalAdvance(field.displayText()) + 8);
    Show<Object>(KindId::Canvas, [](Object& object) { object.SetRect({12.5, 40.2, 100.6, 19.5}); });
    EXPECT_EQ(field.text(), "13,40  101,20");

    for (const char* idle : {"13,40  101,20", "", "nan,inf  -,e", "5,5"})
        Enter(field, idle);
    EXPECT_EQ(sent.size(), 0);
    Enter(field, "13,40  250,20");
    Enter(field, "0,40  250,20");
    EXPECT_EQ(QList<QVariantList>(sent),
              (QList<QVariantList>{{QRectF(-1, -1, 250, -1)}, {QRectF(0, -1, -1, -1)}}));

    Show({NewGroup()});
    Enter(field, "0,0  5,0");
    EXPECT_EQ(sent.last(), QVariantList{QRectF(0, 0, 10, 10)});
}

TEST_F(PropertyTest, AGroupIsNamedInPlainText)
{
    QSignalSpy sent(&panel, &Property::signal_NewDefineName);
    const GroupPtr group = NewGroup();
    group->name = "<b>Bar</b>";
    Show({group});
    EXPECT_EQ(Rows(), "Bounds: Name:");
    EXPECT_EQ(Title(), "<b>Bar</b>");
    EXPECT_EQ(panel.findChild<QLabel*>()->textFormat(), Qt::PlainText);

    auto& field = Control<QLineEdit>(panel, "Name:");
    Enter(field, "<b>Bar</b>");
    Enter(field, "Object Group");
    EXPECT_EQ(field.text(), "");
    EXPECT_EQ(sent.size(), 0);
    Enter(field, "");
    EXPECT_EQ(sent.size(), 1);
}

// A name is one line: a paste puts its line breaks as spaces, and one longer than the field takes is refused
// with a message and changes nothing.
TEST_F(PropertyTest, APasteIntoTheNameIsOneLineWithinTheField)
{
    QSignalSpy sent(&panel, &Property::signal_NewDefineName);
    Show({NewGroup()});
    auto& field = Control<QLineEdit>(panel, "Name:");
    field.setFocus();
    QTest::keyClicks(&field, "ab");
    QGuiApplication::clipboard()->setText("x\r\ny\nz\u2029");
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field.text(), "abx y z ");

    // Over the whole text, one more than the field holds, and as many.
    const QString fills = QString("n").repeated(field.maxLength());
    for (const auto& [pasted, refused] : {std::pair(fills + "n", true), {fills, false}}) {
        QGuiApplication::clipboard()->setText(pasted);
        ModalUser user;
        if (refused)
            user.Press(QMessageBox::Ok);
        field.selectAll();
        QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(user.messages.size(), refused ? 1 : 0);
        EXPECT_TRUE(!refused || user.messages.front().contains(QString::number(field.maxLength())));
        EXPECT_EQ(field.text(), refused ? "abx y z " : fills);
    }
    QGuiApplication::clipboard()->clear();
}

TEST_F(PropertyTest, ThePushpinNeedsPressAndReleaseAndTheRestDrags)
{
    Show({CreateObject(KindId::Label)});
    panel.move(100, 100);
    const QPoint pin(panel.width() - 12, 12);
    const QPoint ground(3, 3);
    const auto drag = [&](const QPoint& from, const QPoint& to, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(&panel, button, {}, from);
        QMouseEvent move(QEvent::MouseMove, to, panel.mapToGlobal(to), Qt::NoButton, button, {});
        QCoreApplication::sendEvent(&panel, &move);
        QTest::mouseRelease(&panel, button, {}, to);
    };

    drag(pin, ground);
    drag(pin, pin, Qt::RightButton);
    EXPECT_FALSE(panel.locked);
    EXPECT_EQ(panel.pos(), QPoint(100, 100));
    drag(pin, pin);
    EXPECT_TRUE(panel.locked);

    drag(ground, pin);
    EXPECT_TRUE(panel.locked);
    EXPECT_EQ(panel.pos(), QPoint(100, 100) + pin - ground);
    drag(ground, {-2000, 2000});
    EXPECT_EQ(panel.geometry().bottomLeft(), window.rect().bottomLeft());

    panel.SetFloating(false);
    EXPECT_TRUE(panel.isHidden());
    drag(pin, pin);
    EXPECT_TRUE(panel.locked);
}

TEST_F(PropertyTest, EveryButtonHasAPictureOrAText)
{
    for (const QAbstractButton* button : panel.findChildren<QAbstractButton*>()) {
        if (!button->inherits("kanvix::ColorButton") && button->text().isEmpty()) {
            EXPECT_FALSE(button->icon().pixmap(16).isNull()) << qPrintable(button->objectName());
        }
    }
}

} // namespace
} // namespace kanvix::test
