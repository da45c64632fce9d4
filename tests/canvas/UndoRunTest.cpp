#include "CanvasFixture.h"
#include "base/Folders.h"
#include "canvas/commands/AlignCommand.h"
#include "canvas/commands/KindCommands.h"
#include "canvas/commands/OrderCommands.h"
#include "canvas/commands/PropertyCommands.h"
#include "canvas/commands/StructureCommands.h"

#include <random>

namespace kanvix::test {
namespace {

// Random commands of every class on a page with every kind.
class UndoRun : public CanvasFixture, public testing::WithParamInterface<int>
{
protected:
    using Step = std::function<void()>;

    int Below(size_t limit) { return int(m_random() % limit); }
    bool Flag() { return Below(2) == 1; }
    QPointF Offset() { return QPointF(Below(2000) - 1000, Below(2000) - 1000) / 7; }
    ObjectPtr AnyKind()
    {
        return CreateObject(KindId(Below(kElementKindCount)), QPoint(Below(600), Below(400)));
    }
    QString AnyPicture()
    {
        return *StoreInWorkFolder("p.png", PngBytes(Qt::green, {20 + 30 * Below(3), 40}));
    }

    /// Up to four of the candidates, in any order.
    void SelectAmong(ObjectList candidates)
    {
        std::ranges::shuffle(candidates, m_random);
        candidates.resize(std::min<size_t>(candidates.size(), 1 + Below(4)));
        doc.AddToSelection(candidates, false);
        doc.UpdateView(candidates);
    }

    template <class Command>
    void SelectCarriers()
    {
        SelectAmong(
            Filtered(doc.CurrentObjects(), [](const ObjectPtr& object) { return Command::Get(*object); }));
    }

    template <class Value>
    Value AnyValue()
    {
        if constexpr (std::is_same_v<Value, QColor>)
            return QColor(QRgb(m_random()));
        else if constexpr (std::is_same_v<Value, float>)
            return float(Below(100)) / 100;
        else if constexpr (std::is_same_v<Value, QString>)
            return QString("a,bb\nccc, [x] d\n").left(Below(17));
        else
            return Value(Below(std::is_same_v<Value, bool> ? 2 : 4));
    }

    template <class Command>
    Step Property(auto... makeArguments)
    {
        return [=, this] {
            SelectCarriers<Command>();
            Push<Command>(doc, makeArguments()...);
        };
    }

    template <class... Commands>
    std::vector<Step> WithAnyValue()
    {
        return {Property<Commands>([this] { return AnyValue<typename Commands::Value>(); })...};
    }

    std::vector<Step> PropertySteps()
    {
        std::vector<Step> steps =
            WithAnyValue<Color1Command, Color2Command, OpacityCommand, ValueCommand, SelectionCommand,
                         DirectionCommand, StateCommand, ShowBorderCommand, ShowScrollCommand,
                         MirrorLRCommand, MirrorTBCommand, PenWidthCommand, ShowHeaderCommand,
                         ItemSpacingCommand, ShowGridVCommand, ShowGridHCommand, WinMinCommand, WinMaxCommand,
                         WinCloseCommand, WinSizeGripCommand, WinTopValueCommand, WinBottomValueCommand,
                         BorderStyleCommand, PointCommand, ToolTipCommand, ShapeCommand, ProcessCommand,
                         OnOffCommand, ShowTitleCommand, ScreenStyleCommand, TopBarCommand, BottomBarCommand,
                         IPhoneHoriCommand, IPhoneGenerationCommand, KeyboardCommand, LabelPosCommand,
                         ArrowSquareCommand, ArrowPosCommand, ArrowValueCommand, NewDefineNameCommand,
                         TextAlignCommand, TextAlignVCommand, ImageSketchCommand, IconSizeCommand>();
        const auto flag = [this] { return Flag(); };
        const auto small = [this] { return Below(3); };
        const auto picture = [this] { return AnyPicture(); };
        steps.insert(steps.end(), {
                                      Property<ArrowTypeCommand>(flag, flag),
                                      Property<TextStyleCommand>(small, flag),
                                      Property<TextSizeCommand>([this] { return 6 + Below(30); }),
                                      Property<ImageCommand>(picture),
                                      Property<ImageDelCommand>(),
                                      Property<IconCommand>(picture, small),
                                      Property<IconDelCommand>(),
                                      Property<IconRotateCommand>(),
                                      Property<LinkCommand>(
                                          [this] { return QList<int>(Below(3), doc.CurrentPage().pageId); }),
                                  });
        return steps;
    }

    std::vector<Step> StructureSteps()
    {
        const auto groups = [this] { return Filtered(doc.CurrentObjects(), AsGroup); };
        return {
            [this] {
                Push<AddCommand>(doc, ObjectList{AnyKind(), AnyKind(), AnyKind()});
            },
            [this] { Push<AddCommand>(doc, CloneAll(Selected())); },
            [this] { Push<RemoveCommand>(doc); },
            [this] { Push<MoveCommand>(doc, Offset()); },
            [this] {
                Push<ResizeCommand>(doc, HandleDrag{1 + Below(8), Offset(), Flag()});
            },
            [this] { Push<XYWHCommand>(doc, QRectF(Below(500), -1, Below(300), Flag() ? -1 : 30)); },
            [this] { Push<AutoResizeCommand>(doc); },
            [this] { Push<AlignCommand>(doc, Below(10)); },
            [this] { Push<LockCommand>(doc, Flag(), ObjectList(Selected())); },
            [this] { Push<BackCommand>(doc); },
            [this] { Push<BackwardCommand>(doc); },
            [this] { Push<ForwardCommand>(doc); },
            [this] { Push<FrontCommand>(doc); },
            [this] { Push<GroupCommand>(doc); },
            [this] { doc.LeaveGroupEdit(); },
            [this] { doc.Undo(); },
            [this] {
                if (!Selected().empty())
                    Push<EditCommand>(doc, AnyValue<QString>(), Selected().front());
            },
            [=, this] {
                SelectAmong(groups());
                Push<UnGroupCommand>(doc);
            },
            [=, this] {
                if (const ObjectList candidates = groups(); !candidates.empty())
                    doc.EnterGroupEdit(AsGroup(candidates[Below(candidates.size())]));
            },
        };
    }

    /// The page file, the entered groups, and the rectangles to more digits than a file has.
    QByteArray State() const
    {
        QSet<QString> attachments;
        QByteArray state =
            doc.CurrentPage().Save(doc, attachments) + QByteArray::number(doc.EnteredGroups().size());
        ForEachObject(Objects(), [&](const Object& object) {
            for (const qreal value :
                 {object.Rect().x(), object.Rect().y(), object.Rect().width(), object.Rect().height()})
                state += QByteArray::number(value, 'g', 17);
        });
        return state;
    }

    bool SelectionIsInTheList() const
    {
        return Filtered(doc.CurrentObjects(),
                        [this](const ObjectPtr& object) { return doc.IsSelected(object); })
                   .size()
               == Selected().size();
    }

    std::mt19937 m_random{unsigned(GetParam())};
};

} // namespace

TEST_P(UndoRun, EveryStepIsUndoneAndRedoneExactly)
{
    for (int id = 0; id < kElementKindCount; ++id)
        Objects().push_back(CreateObject(KindId(id), QPoint(Below(600), Below(400))));
    view.UpdateCanvasSize(true);
    const QImage firstLook = Rendered(Objects());

    std::vector<Step> steps;
    for (int round = 0; round < 3; ++round) {
        for (const auto& some : {PropertySteps(), StructureSteps(), StructureSteps(), StructureSteps()})
            steps.insert(steps.end(), some.begin(), some.end());
    }
    std::ranges::shuffle(steps, m_random);

    QList<QByteArray> states{State()};
    for (const Step& step : steps) {
        doc.ClearSelection();
        SelectAmong(doc.CurrentObjects());
        step();
        states.resize(Steps());
        states.append(State());
    }
    const QImage lastLook = Rendered(Objects());
    EXPECT_GT(QSet(states.begin(), states.end()).size(), 100);

    while (Steps() > 0) {
        doc.Undo();
        ASSERT_TRUE(State() == states[Steps()] && SelectionIsInTheList()) << "undoing to step " << Steps();
    }
    EXPECT_EQ(Rendered(Objects()), firstLook);
    while (Steps() < states.size() - 1) {
        doc.Redo();
        ASSERT_TRUE(State() == states[Steps()] && SelectionIsInTheList()) << "redoing step " << Steps();
    }
    EXPECT_EQ(Rendered(Objects()), lastLook);
}

INSTANTIATE_TEST_SUITE_P(Seeded, UndoRun, testing::Values(1, 2, 3, 4));

} // namespace kanvix::test
