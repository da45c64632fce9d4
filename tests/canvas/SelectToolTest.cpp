#include "CanvasFixture.h"
#include "canvas/commands/StructureCommands.h"

namespace kanvix::test {
namespace {

class SelectTool : public CanvasFixture
{
protected:
    const ObjectPtr a = Add({100, 100, 100, 50});
    const ObjectPtr b = Add({300, 200, 60, 40});
    const ObjectPtr c = Add({500, 400, 80, 80});
};

} // namespace

TEST_F(SelectTool, ClicksSelectAndToggle)
{
    const auto click = [&](const QPoint& at, Qt::KeyboardModifiers modifiers = {}) {
        Click(at, modifiers);
        EXPECT_TRUE(IsUpToDate());
        return Selected();
    };
    EXPECT_EQ(click({540, 440}), ObjectList{c});
    EXPECT_EQ(click({150, 120}, Qt::ShiftModifier), (ObjectList{a, c}));
    EXPECT_EQ(click({150, 120}), (ObjectList{a, c}));
    EXPECT_EQ(click({540, 440}, Qt::ControlModifier), ObjectList{a});
    EXPECT_EQ(click({330, 220}, Qt::ControlModifier | Qt::ShiftModifier), ObjectList{b});
    a->locked = true;
    EXPECT_EQ(click({150, 120}), ObjectList{});
    button = Qt::RightButton;
    EXPECT_EQ(click({330, 220}), ObjectList{});
    EXPECT_EQ(Steps(), 0);
}

TEST_F(SelectTool, CursorTellsWhatAPressWouldDo)
{
    Select({a});
    for (const auto& [at, shape] : {std::pair(QPoint(200, 150), Qt::SizeFDiagCursor),
                                    {{100, 125}, Qt::SizeHorCursor},
                                    {{300, 201}, Qt::SizeAllCursor},
                                    {{20, 20}, Qt::ArrowCursor}}) {
        MoveTo(at);
        EXPECT_EQ(view.cursor().shape(), shape);
    }
    Press({150, 120}, Qt::ControlModifier);
    MoveTo({190, 140}, Qt::ControlModifier);
    EXPECT_EQ(view.cursor().shape(), Qt::ForbiddenCursor);
    EXPECT_EQ(a->Rect().topLeft(), QPointF(100, 100));
}

TEST_F(SelectTool, BandSelectsWithItsLastMovementAndToggles)
{
    Press({400, 300});
    const QImage before = OnScreen();
    MoveTo({90, 90});
    EXPECT_EQ(Selected(), (ObjectList{a, b}));
    EXPECT_NE(OnScreen().pixel(250, 280), before.pixel(250, 280));
    MoveTo({150, 90});
    EXPECT_TRUE(IsUpToDate());
    MoveTo({90, 90});
    Release();
    EXPECT_TRUE(IsUpToDate());

    Drag({600, 500}, {290, 190}, Qt::ShiftModifier);
    EXPECT_EQ(Selected(), (ObjectList{a, c}));
    EXPECT_TRUE(IsUpToDate());
}

TEST_F(SelectTool, DragMovesInOneStep)
{
    const struct
    {
        QPoint by;
        Qt::KeyboardModifiers modifiers;
        QPointF lands;
    } cases[] = {
        {{40, 30}, {}, {140, 130}},
        {{60, 20}, Qt::ShiftModifier, {160, 100}},
        {{40, 40}, Qt::ShiftModifier, {100, 140}},
        {{-140, -110}, {}, {0, 0}},
    };
    for (const auto& [by, modifiers, lands] : cases) {
        Select({});
        Drag({150, 120}, QPoint(150, 120) + by, modifiers);
        EXPECT_EQ(a->Rect(), QRectF(lands, QSizeF(100, 50)));
        EXPECT_EQ(Steps(), 1);
        doc.Undo();
    }

    Drag({150, 120}, {154, 123});
    Press({150, 120});
    MoveTo({250, 220});
    MoveTo({150, 120});
    Release();
    EXPECT_EQ(Steps(), 0);
    EXPECT_TRUE(IsUpToDate());

    view.SetZoom(0.5);
    Drag({75, 60}, {95, 60});
    EXPECT_EQ(a->Rect().topLeft(), QPointF(140, 100));
}

TEST_F(SelectTool, AltDragMovesCopies)
{
    const QString before = XmlOf(doc);
    Select({a, b});
    Drag({150, 120}, {180, 160}, Qt::AltModifier);
    ASSERT_EQ(Objects().size(), 5u);
    EXPECT_EQ(Selected(), (ObjectList{Objects()[3], Objects()[4]}));
    EXPECT_EQ(Objects()[4]->Rect(), b->Rect().translated(30, 40));
    EXPECT_EQ(Steps(), 2);
    doc.Undo();
    doc.Undo();
    EXPECT_EQ(XmlOf(doc), before);
}

TEST_F(SelectTool, SnapsToTheGuidesItShows)
{
    const Qt::KeyboardModifiers shiftAlt = Qt::ShiftModifier | Qt::AltModifier;
    const Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
    const struct
    {
        SnapType setting;
        Qt::KeyboardModifiers modifiers;
        QPoint dropped;
        Guides guides;
        QPointF lands;
    } cases[] = {
        {SnapType::Objects, {}, {103, 300}, {.guideLeft = 100}, {100, 300}},
        {SnapType::Objects, {}, {104, 300}, {}, {104, 300}},
        {SnapType::Objects, {}, {38, 152}, {.guideRight = 100, .guideTop = 150}, {40, 150}},
        {SnapType::Objects, {}, {122, 438}, {.guideCenterX = 150, .guideBottom = 480}, {120, 440}},
        {SnapType::Objects, shiftAlt, {103, 300}, {}, {103, 300}},
        {SnapType::None, shiftAlt, {103, 300}, {.guideLeft = 100}, {100, 300}},
        {SnapType::Grid, {}, {70, 38}, {.guideLeft = 72, .guideTop = 36}, {72, 36}},
        {SnapType::Grid, ctrlAlt, {70, 38}, {}, {70, 38}},
        {SnapType::Objects, ctrlAlt, {70, 50}, {.guideLeft = 72}, {72, 50}},
    };
    for (const auto& [setting, modifiers, dropped, guides, lands] : cases) {
        g_SnapType = setting;
        Press({310, 210});
        MoveTo({212, 112}, modifiers);
        MoveTo(dropped + QPoint(10, 10), modifiers);
        EXPECT_EQ(doc.guides, guides);
        EXPECT_TRUE(IsUpToDate());
        Release();
        EXPECT_EQ(b->Rect().topLeft(), lands);
        EXPECT_EQ(doc.guides, Guides());
        doc.Undo();
    }
}

TEST_F(SelectTool, CentreGuideWinsATieAndSwitchingOffClearsGuides)
{
    g_SnapType = SnapType::Objects;
    b->SetRect({300, 200, 100, 40});
    Press({310, 210});
    MoveTo({112, 310});
    EXPECT_EQ(doc.guides, Guides{.guideCenterX = 150});
    MoveTo({113, 310}, Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_TRUE(IsUpToDate());
    Release();
    EXPECT_EQ(b->Rect().topLeft(), QPointF(103, 300));
}

TEST_F(SelectTool, HandlesResizeTheWholeSelection)
{
    Select({a, c});
    c->autoResize = false;
    Press({200, 150});
    MoveTo({300, 160});
    EXPECT_EQ(a->Rect(), QRectF(100, 100, 200, 60));
    MoveTo({240, 160}, Qt::ShiftModifier);
    EXPECT_TRUE(IsUpToDate());
    Release();
    EXPECT_EQ(a->Rect(), QRectF(100, 100, 140, 70));
    EXPECT_EQ(c->Rect(), QRectF(500, 400, 120, 120));
    EXPECT_FALSE(a->autoResize);
    doc.Undo();
    EXPECT_TRUE(a->autoResize);
    EXPECT_FALSE(c->autoResize);

    Select({a});
    Drag({200, 125}, {60, 300});
    EXPECT_EQ(a->Rect(), QRectF(60, 100, 40, 50));

    b->SetRect({300, 200, 0, 40});
    Select({b});
    Drag({300, 200}, {280, 190}, Qt::ShiftModifier);
    EXPECT_EQ(b->Rect(), QRectF(280, 190, 20, 50));
}

TEST_F(SelectTool, AnInterruptedGesturePutsTheElementsBack)
{
    const QString before = XmlOf(doc);
    const std::function<void()> interruptions[] = {
        [&] {
            doc.AddToSelection(ObjectList{b, c}, true);
        },
        [&] { doc.NewPage(); },
        [&] { Push<RemoveCommand>(doc); },
        [&] { Push<GroupCommand>(doc); },
        [&] { view.SetTool(ToolId::Presentation); },
        [&] { held = Qt::NoButton; },
    };
    for (const QPoint& grip : {QPoint(150, 120), QPoint(200, 150)}) {
        for (const auto& interrupt : interruptions) {
            Select({a});
            Press(grip);
            MoveTo({260, 300});
            interrupt();
            MoveTo({270, 310});
            Release();
            EXPECT_EQ(a->Rect(), QRectF(100, 100, 100, 50));
            doc.SetCurrentPage(0);
            doc.Undo();
            view.ResetTool();
            EXPECT_EQ(Steps(), 0);
            EXPECT_EQ(XmlOf(doc), before);
        }
    }

    Drag({150, 120}, {180, 120});
    Press({180, 120});
    MoveTo({260, 300});
    doc.Undo();
    Release();
    EXPECT_EQ(XmlOf(doc), before);
}

TEST_F(SelectTool, EntersAndLeavesGroups)
{
    Select({a, b});
    Push<GroupCommand>(doc);
    const ObjectPtr group = Objects().back();
    DoubleClick({150, 120});
    ASSERT_EQ(doc.EnteredGroups().size(), 1u);
    Drag({330, 220}, {430, 220});
    EXPECT_EQ(group->Rect(), QRectF(100, 100, 360, 140));
    DoubleClick({540, 440});
    EXPECT_TRUE(doc.EnteredGroups().empty());

    DoubleClick({150, 120});
    EXPECT_LT(OnScreen().pixelColor(60, 18).lightness(), 100);
    Click({10, 10});
    EXPECT_TRUE(doc.EnteredGroups().empty());
}

TEST_F(SelectTool, HidesAFloatingPanelDuringAGesture)
{
    QList<bool> hides;
    QObject::connect(&doc, &MainDoc::signal_UpdateProperty, &view, [&](bool hide) { hides += hide; });
    Click({150, 120});
    EXPECT_EQ(std::exchange(hides, {}), QList{false});

    view.SetPropertyFloating(true);
    Press({150, 120});
    EXPECT_TRUE(QTest::qWaitFor([&] { return hides == QList{true}; }));
    Release();
    EXPECT_EQ(hides, QList{true});
    EXPECT_TRUE(QTest::qWaitFor([&] { return hides == QList{true, false}; }));
}

} // namespace kanvix::test
