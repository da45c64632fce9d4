#include "app/commands/PropertySlots.h"

#include "base/Folders.h"
#include "base/INI.h"
#include "canvas/MainView.h"
#include "canvas/commands/AlignCommand.h"
#include "canvas/commands/GeometryCommands.h"
#include "canvas/commands/KindCommands.h"
#include "canvas/commands/PropertyCommands.h"
#include "panels/property/Property.h"
#include "panels/property/SectionWidgets.h"
#include "storage/CustomizeLibrary.h"
#include "widgets/Prompts.h"

#include <QScreen>

namespace kanvix {
namespace {

const Setting kFloatProperty{"Kanvix", "FloatProperty", "1"};
const Setting kLockProperty{"Kanvix", "LockProperty", "0"};

int AlignmentAt(const Alignments& alignments, int index)
{
    return alignments[index >= 0 && index < std::ssize(alignments) ? index : 0];
}

} // namespace

PropertySlots::PropertySlots(const Workspace& workspace, CustomizeLibrary& library)
    : CommandFamily(workspace), m_library(library)
{
    m_panel.SetActions({m_actions.act_Delete, m_actions.act_Duplicate, m_actions.act_Group,
                        m_actions.act_Ungroup, m_actions.act_Lock, m_actions.act_UnlockAll,
                        m_actions.act_Front, m_actions.act_Back, m_actions.act_Forward,
                        m_actions.act_Backward});
    ConnectPanel();
    connect(&m_doc, &MainDoc::signal_UpdateProperty, this, &PropertySlots::UpdateProperty);
}

// From signals to commands.

template <class Command, class... Arguments>
void PropertySlots::Route(void (Property::*signal)(Arguments...))
{
    connect(&m_panel, signal, this, [this](Arguments... arguments) { Push<Command>(m_doc, arguments...); });
}

template <class Command>
void PropertySlots::RouteSlider(void (Property::*signal)(int, bool))
{
    connect(&m_panel, signal, this, [this](int value, bool release) {
        if constexpr (std::is_floating_point_v<typename Command::Value>)
            m_preview.Set<Command>(float(value) / 100, release);
        else
            m_preview.Set<Command>(value, release);
    });
}

void PropertySlots::ConnectPanel()
{
    Route<AlignCommand>(&Property::signal_Align);
    Route<XYWHCommand>(&Property::signal_XYWH);
    Route<AutoResizeCommand>(&Property::signal_AutoSize);
    Route<IconRotateCommand>(&Property::signal_IconRotate);
    Route<IconDelCommand>(&Property::signal_IconDel);
    Route<ImageSketchCommand>(&Property::signal_ImageSketch);
    Route<ImageDelCommand>(&Property::signal_ImageDel);
    Route<ShowScrollCommand>(&Property::signal_ShowScroll);
    Route<ShowBorderCommand>(&Property::signal_ShowBorder);
    Route<Color1Command>(&Property::signal_Color1);
    Route<Color2Command>(&Property::signal_Color2);
    Route<SelectionCommand>(&Property::signal_Selection);
    Route<ArrowSquareCommand>(&Property::signal_ArrowSquare);
    Route<ArrowPosCommand>(&Property::signal_ArrowPos);
    Route<ArrowTypeCommand>(&Property::signal_ArrowType);
    Route<ShapeCommand>(&Property::signal_Shape);
    Route<MirrorLRCommand>(&Property::signal_MirrorLR);
    Route<MirrorTBCommand>(&Property::signal_MirrorTB);
    Route<ToolTipCommand>(&Property::signal_ToolTip);
    Route<LabelPosCommand>(&Property::signal_LabelPos);
    Route<KeyboardCommand>(&Property::signal_Keyboard);
    Route<IPhoneHoriCommand>(&Property::signal_IPhoneHV);
    Route<ShowTitleCommand>(&Property::signal_IPhoneTitle);
    Route<IPhoneGenerationCommand>(&Property::signal_IPhoneGeneration);
    Route<ScreenStyleCommand>(&Property::signal_IPhoneStyle);
    Route<OnOffCommand>(&Property::signal_OnOff);
    Route<PointCommand>(&Property::signal_Point);
    Route<ProcessCommand>(&Property::signal_Progress);
    Route<DirectionCommand>(&Property::signal_Direction);
    Route<BorderStyleCommand>(&Property::signal_BorderStyle);
    Route<LinkCommand>(&Property::signal_Link);
    Route<ShowHeaderCommand>(&Property::signal_ShowHeader);
    Route<ShowGridVCommand>(&Property::signal_GridV);
    Route<ShowGridHCommand>(&Property::signal_GridH);
    Route<WinMinCommand>(&Property::signal_WinMin);
    Route<WinMaxCommand>(&Property::signal_WinMax);
    Route<WinCloseCommand>(&Property::signal_WinClose);
    Route<WinSizeGripCommand>(&Property::signal_WinSizeGrip);
    Route<TextStyleCommand>(&Property::signal_TextStye);

    RouteSlider<IconSizeCommand>(&Property::signal_IconSize);
    RouteSlider<OpacityCommand>(&Property::signal_Opacity);
    RouteSlider<ArrowValueCommand>(&Property::signal_ArrowValue);
    RouteSlider<PenWidthCommand>(&Property::signal_PenWidth);
    RouteSlider<ValueCommand>(&Property::signal_Value);
    RouteSlider<TopBarCommand>(&Property::signal_IPhoneTopBar);
    RouteSlider<BottomBarCommand>(&Property::signal_IPhoneBottomBar);
    RouteSlider<ItemSpacingCommand>(&Property::signal_ListValue);
    RouteSlider<WinTopValueCommand>(&Property::signal_WinTopValue);
    RouteSlider<WinBottomValueCommand>(&Property::signal_WinBottomValue);

    connect(&m_panel, &Property::signal_Icon, this, &PropertySlots::slot_Icon);
    connect(&m_panel, &Property::signal_Image, this, &PropertySlots::slot_Image);
    connect(&m_panel, &Property::signal_State, this, &PropertySlots::slot_State);
    connect(&m_panel, &Property::signal_TextAlign, this, &PropertySlots::slot_TextAlign);
    connect(&m_panel, &Property::signal_TextAlignV, this, &PropertySlots::slot_TextAlignV);
    connect(&m_panel, &Property::signal_TextSize, this, &PropertySlots::slot_TextSize);
    connect(&m_panel, &Property::signal_NewDefineName, this, &PropertySlots::slot_NewDefineName);
    connect(&m_panel, &Property::signal_Customize, this, &PropertySlots::slot_Customize);
}

std::optional<QString> PropertySlots::Import(const QString& file)
{
    if (file.isEmpty() || file.startsWith(':'))
        return file;
    const Result<QString> copy = CopyIntoWorkFolder(file);
    return Succeeded(&m_window, copy) ? std::optional(*copy) : std::nullopt;
}

void PropertySlots::slot_Icon(const QString& file, int size)
{
    if (const std::optional<QString> imported = Import(file))
        Push<IconCommand>(m_doc, *imported, size);
}

void PropertySlots::slot_Image(const QString& file)
{
    const std::optional<QString> imported = Import(file);
    if (!imported)
        return;
    // A picture whose size lies past the head of its file is first decoded off the window's thread, so that
    // an element fits itself to its size.
    if (imported->isEmpty() || !Picture(*imported).Size().isEmpty()) {
        Push<ImageCommand>(m_doc, *imported);
        return;
    }
    m_view.Checks().Check({{*imported}}, [this](const QList<CheckedFile>& files) {
        Push<ImageCommand>(m_doc, files.front().path);
    });
}

void PropertySlots::slot_State(const QString& name)
{
    int state = State::DisabledAndSelected;
    while (state != State::Normal && State::StateName(state) != name)
        --state;
    Push<StateCommand>(m_doc, state);
}

void PropertySlots::slot_TextAlign(int index)
{
    Push<TextAlignCommand>(m_doc, AlignmentAt(kTextAligns, index));
}

void PropertySlots::slot_TextAlignV(int index)
{
    Push<TextAlignVCommand>(m_doc, AlignmentAt(kTextAlignsV, index));
}

void PropertySlots::slot_TextSize(const QString& points)
{
    Push<TextSizeCommand>(m_doc, points.toInt());
}

void PropertySlots::slot_NewDefineName(const QString& name)
{
    Push<NewDefineNameCommand>(m_doc, name);
    UpdateProperty(false); // The name is the panel's title.
}

void PropertySlots::slot_Customize()
{
    if (m_doc.SelectedObjects().size() == 1)
        m_library.Add(*m_doc.SelectedObjects().front());
}

// When and where the panel is shown.

void PropertySlots::RestoreLayout()
{
    const bool floating = INI::IntValue(kFloatProperty) != 0;
    SetFloating(floating);
    if (!floating)
        emit signal_PropertyDocked(true); // A panel starts docked, so SetFloating changed nothing.
    m_panel.locked = INI::IntValue(kLockProperty) != 0;
    if (m_panel.IsFloating() && m_panel.locked) {
        // At the edge opposite the dock. The first refresh pulls it into the window.
        const QSize screen = m_window.screen()->size();
        m_panel.move(g_DockRight ? 1 : screen.width(), screen.height() / 2);
    }
}

void PropertySlots::SaveLayout() const
{
    INI::SetValue(kFloatProperty, m_panel.IsFloating());
    INI::SetValue(kLockProperty, m_panel.locked);
}

void PropertySlots::SetFloating(bool floating)
{
    m_actions.act_FloatProperty->setChecked(floating);
    m_actions.act_FixedProperty->setChecked(!floating);
    m_view.SetPropertyFloating(floating);
    if (floating == m_panel.IsFloating())
        return;
    m_panel.SetFloating(floating);
    emit signal_PropertyDocked(!floating);
}

void PropertySlots::UpdateProperty(bool hide)
{
    constexpr int kMaxDockedSide = 999;
    if (hide) {
        if (m_panel.IsFloating())
            m_panel.hide();
        return;
    }
    // A browser that replaces the canvas hides the panel whatever the tool.
    if (m_doc.SelectedObjects().empty() || g_SideMode > SideMode::Objects)
        return m_panel.hide();
    if (m_view.CurrentTool() != ToolId::Select)
        return;

    m_panel.SetObjects(m_doc.SelectedObjects());
    m_panel.raise();
    m_panel.show();
    if (!m_panel.IsFloating()) {
        m_panel.setMaximumSize(kMaxDockedSide, kMaxDockedSide);
        m_panel.setMinimumSize(m_panel.sizeHint());
        return;
    }
    m_panel.setFixedSize(m_panel.sizeHint());
    if (m_panel.locked)
        m_panel.KeepInParent();
    else
        FollowSelection();
}

void PropertySlots::FollowSelection()
{
    constexpr int kGap = 5;
    const QRect area = Bounded(BoundsOf(m_doc.SelectedObjects())).toRect();
    const QPoint pixel(int(m_view.Zoom() * float(area.left())),
                       int(m_view.Zoom() * float(area.bottom())) + kGap);
    const QPoint anchor = m_view.mapTo(&m_window, pixel);
    const QSize room = m_window.size() - m_panel.size();
    m_panel.move(anchor.x() < 0 ? 0 : std::min(anchor.x(), room.width()),
                 std::min(anchor.y(), room.height()));
}

} // namespace kanvix
