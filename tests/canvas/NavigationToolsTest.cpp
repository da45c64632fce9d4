#include "CanvasFixture.h"
#include "canvas/CaptionEditor.h"
#include "model/Mixins.h"
#include "widgets/platform/KeyState.h"

#include <QShortcut>
#include <QToolTip>

namespace kanvix::test {
namespace {

class Navigation : public CanvasFixture
{
protected:
    Navigation()
    {
        Add({3000, 2000, 100, 100});
        QObject::connect(&m_space, &QShortcut::activated, &view, &MainView::slot_EnableDragTool);
    }

    ~Navigation() override { QTest::keyRelease(&view, Qt::Key_Space); }

    /// Holds Space with just these modifiers.
    void Hold(Qt::KeyboardModifiers modifiers)
    {
        QTest::simulateEvent(&view, true, Qt::Key_Space, modifiers, " ", false);
    }

    bool Becomes(ToolId tool)
    {
        return QTest::qWaitFor([&] { return view.CurrentTool() == tool; });
    }

    bool Shows(const QString& cursor)
    {
        return QTest::qWaitFor(
            [&] { return view.cursor().pixmap().toImage() == Picture(cursor).Pixmap(1).toImage(); });
    }

    void Wheel(const QPoint& delta)
    {
        QWheelEvent event({}, {}, {}, delta, {}, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&view, &event);
    }

private:
    QShortcut m_space{Qt::Key_Space, &area};
};

class Presenting : public Navigation
{
protected:
    Presenting()
    {
        doc.NewPage();
        doc.CurrentPage().title = "<b>Second</b>";
        link->links = {doc.CurrentPage().pageId};
        doc.SetCurrentPage(0);
        Objects().back() = GroupOf({GroupOf({Objects().back()})});
        view.SetZoom(2);
        view.SetTool(ToolId::Presentation);
    }

    const std::shared_ptr<LinkTo> link = std::dynamic_pointer_cast<LinkTo>(Add({100, 100, 100, 50}));
};

} // namespace

TEST_F(Navigation, KeysHoldTheHandAndTheZoomTool)
{
    Hold({});
    EXPECT_EQ(view.CurrentTool(), ToolId::Hand);
    QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Space, {}, " ", true);
    QCoreApplication::sendEvent(&view, &repeat);
    EXPECT_TRUE(IsSpaceKeyDown());
    Hold(Qt::ControlModifier);
    EXPECT_TRUE(Shows(":/Res/Zoom"));
    Hold(Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(Shows(":/Res/Zoom2"));
    Hold({});
    EXPECT_TRUE(Becomes(ToolId::Hand));
    QTest::keyRelease(&view, Qt::Key_Space);
    EXPECT_TRUE(Becomes(ToolId::Select));
    EXPECT_EQ(view.cursor().shape(), Qt::ArrowCursor);

    view.slot_EnableZoomTool();
    Hold(Qt::ControlModifier);
    EXPECT_EQ(view.CurrentTool(), ToolId::Select);
    view.slot_EnableZoomTool();
    EXPECT_EQ(view.CurrentTool(), ToolId::Zoom);
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&area, &deactivate);
    EXPECT_TRUE(Becomes(ToolId::Select));

    Press({50, 50});
    Hold({});
    EXPECT_EQ(view.CurrentTool(), ToolId::Select);
}

TEST_F(Navigation, TheZoomKeysTypedInACaptionEditorAreItsOwn)
{
    view.BeginEdit(Add({100, 100, 100, 30}), true);
    QTest::simulateEvent(view.Editor()->focusProxy(), true, Qt::Key_Space, Qt::ControlModifier, " ", false);
    view.slot_EnableZoomTool();
    EXPECT_EQ(view.CurrentTool(), ToolId::Select);
    view.EndEdit(true);
    view.slot_EnableZoomTool();
    EXPECT_EQ(view.CurrentTool(), ToolId::Zoom);
}

TEST_F(Navigation, HandDragsThePage)
{
    view.ScrollBy({200, 200});
    Hold({});
    Press({300, 300});
    EXPECT_EQ(view.cursor().shape(), Qt::ClosedHandCursor);
    MoveTo({310, 280});
    MoveTo({330, 250});
    Release();
    EXPECT_EQ(Scrolled(), QPoint(170, 250));
    EXPECT_EQ(view.cursor().shape(), Qt::OpenHandCursor);
    EXPECT_TRUE(IsUpToDate());
}

TEST_F(Navigation, ZoomToolKeepsItsTargetInView)
{
    Hold(Qt::ControlModifier);
    view.slot_EnableZoomTool();
    Click({401, 301});
    EXPECT_FLOAT_EQ(view.Zoom(), 1.1f);
    EXPECT_EQ(Scrolled(), QPoint(40, 30));

    view.SetZoom(1);
    view.ScrollBy(-Scrolled());
    Drag({301, 301}, {701, 401});
    EXPECT_FLOAT_EQ(view.Zoom(), 2);
    EXPECT_LE((Scrolled() + area.viewport()->rect().center() - QPoint(1000, 700)).manhattanLength(), 2);

    Drag({100, 100}, {120, 120});
    EXPECT_EQ(view.Zoom(), 3);
    EXPECT_TRUE(Shows(":/Res/Zoom1"));

    Hold(Qt::ControlModifier | Qt::AltModifier);
    ASSERT_TRUE(Shows(":/Res/Zoom2"));
    view.SetZoom(0.6f);
    Drag({100, 100}, {120, 120});
    EXPECT_EQ(view.Zoom(), 0.2f);

    // The whole page is in sight, so nothing is left to scroll.
    Click({201, 101});
    EXPECT_EQ(view.Zoom(), 0.2f);
    EXPECT_EQ(Scrolled(), QPoint());
}

TEST_F(Presenting, AClickFollowsALinkAndADragPans)
{
    Press({250, 250});
    EXPECT_TRUE(Shows(":/Res/Arrow2"));
    MoveTo({220, 250});
    MoveTo({150, 220});
    Release();
    EXPECT_EQ(doc.CurrentNumber(), 1);
    EXPECT_EQ(view.pos(), QPoint(-100, -30));

    Drag({150, 220}, {153, 222});
    EXPECT_EQ(doc.CurrentNumber(), 2);
    EXPECT_EQ(view.pos(), QPoint());

    Drag({100, 100}, {200, 200});
    Hold({});
    EXPECT_EQ(view.CurrentTool(), ToolId::Presentation);
    view.ResetTool();
    EXPECT_EQ(view.pos(), QPoint());
}

TEST_F(Presenting, HoveringNamesTheTarget)
{
    MoveTo({250, 250});
    EXPECT_EQ(view.cursor().pixmap().toImage().pixelColor(50, 76), Qt::black);
    MoveTo({20, 20});
    EXPECT_TRUE(Shows(":/Res/Arrow"));

    g_PresentationHandCursor = false;
    MoveTo({250, 250});
    EXPECT_TRUE(QToolTip::text().contains("&lt;b&gt;Second"));
    MoveTo({20, 20});
    link->links = {-5};
    MoveTo({250, 250});
    EXPECT_TRUE(QToolTip::text().contains("x Lost link!"));
    Click({250, 250});
    EXPECT_EQ(doc.CurrentNumber(), 1);
}

TEST_F(Presenting, TheWheelZoomsOrTurnsPages)
{
    Wheel({0, 30});
    Wheel({120, 0});
    EXPECT_FLOAT_EQ(view.Zoom(), 2.1f);

    QString turns;
    QObject::connect(&view, &MainView::signal_PrevPage, [&] { turns += '<'; });
    QObject::connect(&view, &MainView::signal_NextPage, [&] { turns += '>'; });
    g_PresentationWheelScrollZoom = WheelAction::TurnPage;
    Wheel({0, -120});
    Wheel({0, 120});
    view.SetTool(ToolId::Pen);
    Wheel({0, 120});
    EXPECT_EQ(turns, "><");
}

TEST_F(Presenting, PenStrokesLastAsLongAsThePageAndTheTool)
{
    Drag({500, 500}, {450, 480});
    const QImage page = OnScreen();
    view.SetTool(ToolId::Pen);
    EXPECT_EQ(OnScreen(), page);

    Press({100, 400});
    for (int x = 110; x <= 300; x += 10)
        MoveTo({x, 400});
    Release();
    Click({600, 100});
    for (const QPoint& inked : {QPoint(101, 400), {200, 400}, {299, 400}, {600, 100}})
        EXPECT_EQ(OnScreen().pixelColor(inked), Qt::red);
    EXPECT_TRUE(IsUpToDate());
    EXPECT_EQ(Steps(), 0);
    view.SetTool(ToolId::Presentation);
    EXPECT_EQ(OnScreen(), page);

    view.SetTool(ToolId::Pen);
    Click({600, 100});
    doc.SetCurrentPage(1);
    EXPECT_NE(OnScreen().pixelColor(600, 100), Qt::red);
}

TEST_F(Presenting, ThePensPictureFollowsWhatIsShown)
{
    const std::function<void()> changes[] = {
        [&] { view.ZoomIn(); },
        [&] { area.resize(300, 250); },
        [&] {
            view.ScrollBy({40, 30});
        },
        [&] { area.resize(700, 500); },
    };
    for (const auto& change : changes) {
        view.SetTool(ToolId::Pen);
        change();
        const QImage underPen = OnScreen();
        view.SetTool(ToolId::Presentation);
        EXPECT_EQ(underPen, OnScreen());
    }

    view.SetTool(ToolId::Pen);
    Click({100, 100});
    view.SetZoom(view.Zoom());
    EXPECT_EQ(OnScreen().pixelColor(100, 100), Qt::red);
}

} // namespace kanvix::test
