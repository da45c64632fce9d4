#include "CanvasFixture.h"
#include "base/Files.h"
#include "canvas/commands/AlignCommand.h"
#include "canvas/commands/KindCommands.h"
#include "canvas/commands/LivePreview.h"
#include "canvas/commands/OrderCommands.h"
#include "canvas/commands/PropertyCommands.h"
#include "canvas/commands/StructureCommands.h"
#include "elements/text/Label.h"
#include "storage/PageXmlReader.h"

#include <QTemporaryDir>

namespace kanvix::test {
namespace {

class Commands : public CanvasFixture
{
protected:
    /// Fills the page with an element for each letter, and selects some in the given order.
    void Arrange(const QString& letters, const QString& selected)
    {
        doc.NewDocument();
        for (const QChar letter : letters)
            Add({10, 10, 50, 20})->caption = letter;
        SelectLetters(selected);
    }

    void SelectLetters(const QString& letters)
    {
        doc.ClearSelection();
        for (const QChar letter : letters)
            doc.AddToSelection(
                Filtered(Objects(), [&](const ObjectPtr& o) { return Letters({o}).contains(letter); }),
                false);
    }

    static QString Letters(const ObjectList& objects)
    {
        QString letters;
        for (const ObjectPtr& object : objects)
            letters += AsGroup(object) ? '(' + Letters(AsGroup(object)->members) + ')' : object->caption;
        return letters;
    }

    template <class Command>
    QString Reordered(const QString& selected)
    {
        Arrange("PQRS", selected);
        const bool wouldMove = Command::WouldMove(doc);
        Push<Command>(doc);
        const QString result = Letters(Objects());
        EXPECT_EQ(wouldMove, result != "PQRS");
        doc.Undo();
        EXPECT_EQ(Letters(Objects()), "PQRS");
        return result;
    }
};

} // namespace

TEST_F(Commands, OrderDoesNotDependOnTheOrderOfSelecting)
{
    EXPECT_EQ(Reordered<BackCommand>("SQ"), "QSPR");
    EXPECT_EQ(Reordered<BackCommand>("QP"), "PQRS");
    EXPECT_EQ(Reordered<FrontCommand>("PRQ"), "SPQR");
    EXPECT_EQ(Reordered<FrontCommand>(""), "PQRS");
    EXPECT_EQ(Reordered<BackwardCommand>("RQ"), "QRPS");
    EXPECT_EQ(Reordered<BackwardCommand>("PS"), "PQSR");
    EXPECT_EQ(Reordered<ForwardCommand>("SP"), "QPRS");
    EXPECT_EQ(Reordered<ForwardCommand>("RS"), "PQRS");
}

TEST_F(Commands, StructureChangesKeepPlacesAndSelection)
{
    const auto state = [&] { return Letters(Objects()) + ' ' + Letters(Selected()); };
    Arrange("ABCDEF", "EB");
    Push<GroupCommand>(doc);
    EXPECT_EQ(state(), "ACDF(BE) (BE)");
    Push<BackCommand>(doc);
    SelectLetters("CD");
    Push<GroupCommand>(doc);
    Push<BackwardCommand>(doc);
    SelectLetters("ABC");
    Push<UnGroupCommand>(doc);
    EXPECT_EQ(state(), "BEACDF BEACD");
    Push<RemoveCommand>(doc);
    EXPECT_EQ(state(), "F ");
    doc.Undo();
    EXPECT_EQ(state(), "BEACDF ");
    doc.Undo();
    EXPECT_EQ(state(), "(BE)A(CD)F (BE)(CD)");

    Arrange("AB", "");
    Objects().insert(Objects().begin() + 1, GroupOf({}));
    Select({Objects()[1]});
    Push<UnGroupCommand>(doc);
    EXPECT_EQ(state(), "AB ");
    doc.Undo();
    EXPECT_EQ(state(), "A()B ()");
}

TEST_F(Commands, GroupsNestNoDeeperThanAFileMay)
{
    Arrange("A", "A");
    for (int i = 0; i < kMaxGroupDepth + 1; ++i)
        Push<GroupCommand>(doc);
    EXPECT_EQ(Steps(), kMaxGroupDepth);

    const GroupPtr outermost = AsGroup(Objects()[0]);
    doc.EnterGroupEdit(outermost);
    Select(outermost->members);
    EXPECT_FALSE(Push<GroupCommand>(doc));
    EXPECT_FALSE(Push<AddCommand>(doc, outermost->Clone()));
    EXPECT_TRUE(Push<AddCommand>(doc, CloneAll(outermost->members)));

    const QTemporaryDir folder;
    const QString path = folder.filePath("page.xml");
    QSet<QString> attachments;
    ASSERT_TRUE(WriteFile(path, doc.CurrentPage().Save(doc, attachments)));
    LoadContext context;
    PageXmlReader reader(path, context);
    const std::unique_ptr<MainPage> page = reader.ReadPage();
    ASSERT_TRUE(reader.Outcome());
    EXPECT_EQ(GroupDepth(page->objects), kMaxGroupDepth);
}

TEST_F(Commands, WhateverBecomesLockedIsDeselected)
{
    Arrange("AB", "AB");
    Push<LockCommand>(doc, true, ObjectList{Objects()[0]});
    EXPECT_EQ(Letters(Selected()), "B");
    Push<LockCommand>(doc, false, Objects());
    SelectLetters("AB");
    doc.Undo();
    EXPECT_EQ(Letters(Selected()), "B");
    EXPECT_TRUE(Objects()[0]->locked);
    EXPECT_FALSE(Objects()[1]->locked);
}

TEST_F(Commands, AlignsAndDistributesOnBothAxes)
{
    const struct
    {
        AlignCommand::Mode x, y;
        QList<qreal> starts;
    } cases[] = {
        {AlignCommand::Left, AlignCommand::Top, {0, 0, 0}},
        {AlignCommand::CenterX, AlignCommand::CenterY, {20, 25, 10}},
        {AlignCommand::Right, AlignCommand::Bottom, {120, 130, 100}},
        {AlignCommand::EvenCentersX, AlignCommand::EvenCentersY, {52.5, 0, 100}},
        {AlignCommand::EqualGapsX, AlignCommand::EqualGapsY, {45, 0, 100}},
    };
    Select({Add({20, 20, 20, 20}), Add({0, 0, 10, 10}), Add({100, 100, 40, 40})});
    for (const auto& [x, y, starts] : cases) {
        Push<AlignCommand>(doc, x);
        EXPECT_EQ(Objects()[0]->Rect().topLeft(), QPointF(starts[0], 20));
        Push<AlignCommand>(doc, y);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Objects()[i]->Rect().topLeft(), QPointF(starts[i], starts[i]));
        EXPECT_EQ(doc.CurrentPage().size.width(), starts[2] + 50);
        doc.Undo();
        doc.Undo();
    }
}

TEST_F(Commands, UndoRestoresAScaledGroupWithFixedMembers)
{
    const GroupPtr group =
        GroupOf({CreateObject(KindId::Label, {10, 10}), CreateObject(KindId::OnOffSwitch, {200, 90})});
    Push<AddCommand>(doc, group);
    const QString unscaled = XmlOf(doc);
    Push<ResizeCommand>(doc, HandleDrag{BottomRightHandle, {-1000, -1000}});
    const QString scaled = XmlOf(doc);
    EXPECT_EQ(group->Rect(), QRectF(10, 10, 10, 10));

    doc.EnterGroupEdit(group);
    Select({group->members[0]});
    Push<MoveCommand>(doc, QPointF(0.1, 0));
    EXPECT_EQ(group->Rect(), BoundsOf(group->members));
    doc.Undo();
    EXPECT_EQ(XmlOf(doc), scaled);
    doc.Undo();
    doc.Undo();
    EXPECT_EQ(XmlOf(doc), unscaled);
}

TEST_F(Commands, BoundsAndTextDecideOnAutoResizing)
{
    const ObjectPtr label = Add({10, 20, 300, 40}, KindId::Label);
    Select({label});
    Push<XYWHCommand>(doc, QRectF(-1, 0, 200, -1));
    Push<TextSizeCommand>(doc, 30);
    EXPECT_EQ(label->Rect(), QRectF(10, 0, 200, 40));
    Push<AutoResizeCommand>(doc);
    const QRectF fitted = label->Rect();
    EXPECT_GT(fitted.height(), 40);
    Push<TextStyleCommand>(doc, TextStyle::Bold, false);
    Push<TextStyleCommand>(doc, TextStyle::Underline, true);
    EXPECT_TRUE(!label->font.bold() && !label->font.italic() && label->font.underline());
    EXPECT_NE(label->Rect(), fitted);
    EXPECT_EQ(doc.CurrentPage().size.width(), qRound(label->Rect().right()) + 10);
}

TEST_F(Commands, OnlyALabelsBoxTurnsWithItsDirection)
{
    const ObjectPtr label = Add({10, 10, 300, 40}, KindId::Label);
    const ObjectPtr tabs = Add({10, 100, 400, 300}, KindId::TabH);
    Select({label, tabs});
    Push<DirectionCommand>(doc, Label::Downward);
    EXPECT_EQ(label->Rect().size(), CreateObject(KindId::Label)->Rect().size().transposed());
    EXPECT_EQ(tabs->Rect(), QRectF(10, 100, 400, 300));
    doc.Undo();
    EXPECT_EQ(label->Rect(), QRectF(10, 10, 300, 40));
}

TEST_F(Commands, ATableThatSizesItselfRefitsToItsItemSpacing)
{
    const ObjectPtr table = Add({10, 10, 300, 40}, KindId::Table);
    const ObjectPtr fixed = Add({10, 100, 300, 40}, KindId::Table);
    const ObjectPtr list = Add({10, 200, 300, 40}, KindId::List);
    table->caption = fixed->caption = "head\na\nb\nc\nd";
    table->AutoSize();
    fixed->autoResize = false;
    const QRectF before = table->Rect();
    Select({table, fixed, list});
    Push<ItemSpacingCommand>(doc, 50);
    EXPECT_EQ(table->Rect().height(), LineHeight(QFontMetricsF(table->font)) + 4 * 50);
    EXPECT_EQ(table->Rect().width(), before.width());
    EXPECT_EQ(fixed->Rect(), QRectF(10, 100, 300, 40));
    EXPECT_EQ(list->Rect(), QRectF(10, 200, 300, 40));
    doc.Undo();
    EXPECT_EQ(table->Rect(), before);
}

TEST_F(Commands, PropertiesPassOverElementsWithoutThem)
{
    const ObjectPtr first = Add({10, 10, 80, 30});
    const ObjectPtr rule = Add({10, 50, 80, 4}, KindId::RuleH);
    const ObjectPtr second = Add({10, 90, 80, 30});
    const auto turns = [&] {
        return QList{*IconRotateCommand::Get(*first), *IconRotateCommand::Get(*second)};
    };
    dynamic_cast<A_Icon&>(*first).iconRotate = 3;
    dynamic_cast<A_Icon&>(*second).iconRotate = 1;
    Select({first, rule, second});
    Push<IconRotateCommand>(doc);
    EXPECT_EQ(turns(), QList({0, 2}));
    doc.Undo();
    EXPECT_EQ(turns(), QList({3, 1}));
    EXPECT_FALSE(IconRotateCommand::Get(*rule));

    Push<LinkCommand>(doc, QList{7});
    EXPECT_EQ(LinkCommand::Get(*first), QList{7});
    EXPECT_EQ(LinkCommand::Get(*second), QList<int>());

    // A field of one kind, in a selection where that kind is not first.
    const ObjectPtr shown = Add({10, 130, 200, 150}, KindId::Window);
    const ObjectPtr hidden = Add({10, 300, 200, 150}, KindId::Window);
    const auto minimizable = [&] { return QList{*WinMinCommand::Get(*shown), *WinMinCommand::Get(*hidden)}; };
    dynamic_cast<Window&>(*shown).showMin = true;
    Select({first, shown, rule, hidden});
    Push<WinMinCommand>(doc, false);
    EXPECT_EQ(minimizable(), QList({false, false}));
    doc.Undo();
    EXPECT_EQ(minimizable(), QList({true, false}));
}

TEST_F(Commands, ASliderDragIsOneStepFromTheValuesBeforeIt)
{
    const ObjectPtr arrow = Add({10, 10, 80, 80}, KindId::Arrow);
    dynamic_cast<Opacity&>(*arrow).opacity = 0.337f;
    Select({arrow});
    LivePreview preview(doc);
    preview.Set<OpacityCommand>(0.9f, false);
    preview.Set<OpacityCommand>(0.8f, false);
    EXPECT_EQ(OpacityCommand::Get(*arrow), 0.8f);
    EXPECT_FALSE(doc.IsModified());
    preview.Set<OpacityCommand>(0.5f, true);
    EXPECT_EQ(OpacityCommand::Get(*arrow), 0.5f);
    doc.Undo();
    EXPECT_EQ(Steps(), 0);
    EXPECT_EQ(OpacityCommand::Get(*arrow), 0.337f);

    preview.Set<OpacityCommand>(0.1f, false);
    doc.NewPage();
    EXPECT_EQ(OpacityCommand::Get(*arrow), 0.337f);
}

} // namespace kanvix::test
