#include "canvas/tools/SelectTool.h"

#include "canvas/commands/StructureCommands.h"

#include <QMouseEvent>
#include <QScopedValueRollback>

namespace kanvix {
namespace {

constexpr int kHoverDelayMs = 150;
constexpr QColor kBandOutline(40, 88, 164, 180);
constexpr QColor kBandFill(192, 206, 229, 150);

bool Toggles(const QMouseEvent& event)
{
    return event.modifiers() == Qt::ControlModifier || event.modifiers() == Qt::ShiftModifier;
}

} // namespace

SelectTool::SelectTool(ToolHost& host) : Tool(host), m_band(host, kBandOutline, kBandFill)
{
    m_hoverTimer.setSingleShot(true);
    connect(&m_hoverTimer, &QTimer::timeout, this, &SelectTool::slot_Timeout);
    connect(&Doc(), &MainDoc::signal_AboutToChange, this, [this] {
        if (!m_selecting)
            Abort();
    });
}

PagePainter::Decoration SelectTool::Decoration() const
{
    using enum PagePainter::Decoration;
    return m_state == State::Moving ? Moving : m_state == State::Resizing ? Resizing : Frames;
}

void SelectTool::Activate()
{
    Host().SetCursor(Qt::ArrowCursor);
}

void SelectTool::Abort()
{
    const State state = std::exchange(m_state, State::Idle);
    if (state == State::Moving || state == State::Resizing) {
        Doc().UpdateView(Doc().SelectedObjects());
        std::exchange(m_startGeometry, {}).Restore();
        Doc().UpdateView(Doc().SelectedObjects());
        ShowGuides({});
    } else if (state == State::Banding) {
        m_band.Clear();
        m_selectionAtPress.clear();
    }
}

void SelectTool::MousePress(const QPointF& point, const QMouseEvent& event)
{
    if (event.buttons() == Qt::RightButton || !IsIdle())
        return;
    StartHoverTimer();
    m_pressPoint = point;
    if (const int handle = HandleAt(point))
        BeginResize(handle);
    else if (const ObjectPtr object = Doc().FindObject(point))
        PressObject(object, Toggles(event));
    else
        BeginBand(Toggles(event));
}

void SelectTool::MouseMove(const QPointF& point, const QMouseEvent& event)
{
    if (event.buttons() == Qt::RightButton)
        return;
    if (event.buttons() == Qt::NoButton)
        Abort(); // A dialog that opened in mid-gesture has taken the release.
    switch (m_state) {
    case State::Idle:
        Hover(point);
        break;
    case State::Pressed:
        if (IsDrag(point - m_pressPoint))
            BeginMove(point, event.modifiers());
        break;
    case State::Deselected:
        if (event.buttons() == Qt::LeftButton)
            Host().SetCursor(Qt::ForbiddenCursor);
        break;
    case State::Moving:
        MoveTo(point, event.modifiers());
        break;
    case State::Resizing:
        ResizeTo(point, event.modifiers() == Qt::ShiftModifier);
        break;
    case State::Banding:
        StretchBand(point, Toggles(event));
        break;
    }
}

void SelectTool::MouseRelease(const QPointF& /*point*/, const QMouseEvent& /*event*/)
{
    if (m_state == State::Moving)
        FinishMove();
    else if (m_state == State::Resizing)
        FinishResize();
    else
        Abort();

    if (!std::exchange(m_doubleClicked, false))
        Host().EndEdit(false);
    if (!StartHoverTimer())
        Doc().UpdateProperty();
}

void SelectTool::DoubleClick(const QPointF& point, const QMouseEvent& /*event*/)
{
    const ObjectPtr object = Doc().FindObject(point);
    m_doubleClicked = object != nullptr;
    if (object)
        object->EditInPlace(Doc());
    else
        Doc().LeaveGroupEdit();
}

int SelectTool::HandleAt(const QPointF& point) const
{
    for (const ObjectPtr& object : Doc().SelectedObjects()) {
        if (const int handle = object->HitTest(point, true, Host().Zoom()))
            return handle;
    }
    return NoHandle;
}

void SelectTool::Hover(const QPointF& point)
{
    if (const int handle = HandleAt(point))
        Host().SetCursor(Object::HandleCursor(handle));
    else
        Host().SetCursor(Doc().FindObject(point) ? Qt::SizeAllCursor : Qt::ArrowCursor);
}

void SelectTool::PressObject(const ObjectPtr& object, bool toggle)
{
    if (!Doc().IsSelected(object)) {
        if (!toggle)
            ClearSelection();
        Doc().AddToSelection(object, toggle);
    } else if (toggle) {
        Doc().Deselect(object);
    }
    Doc().UpdateView(*object);
    m_state = Doc().IsSelected(object) ? State::Pressed : State::Deselected;
}

void SelectTool::ClearSelection()
{
    Doc().UpdateView(Doc().SelectedObjects());
    Doc().ClearSelection();
}

void SelectTool::BeginBand(bool toggle)
{
    if (!toggle)
        ClearSelection();
    m_selectionAtPress = Doc().SelectedObjects();
    m_state = State::Banding;
}

void SelectTool::StretchBand(const QPointF& point, bool toggle)
{
    const QScopedValueRollback selecting(m_selecting, true);
    m_band.Stretch(m_pressPoint, point);
    Doc().ClearSelection();
    Doc().SelectInRect(QRectF(m_pressPoint, point).normalized());
    if (m_selectionAtPress.empty())
        return;

    // These come and go with the modifier, also outside the band.
    Doc().UpdateView(m_selectionAtPress);
    if (toggle) {
        const ObjectList outside = Filtered(
            m_selectionAtPress, [this](const ObjectPtr& object) { return !Doc().IsSelected(object); });
        Doc().Deselect(m_selectionAtPress);
        Doc().AddToSelection(outside, true);
    }
}

void SelectTool::BeginMove(const QPointF& point, Qt::KeyboardModifiers modifiers)
{
    const QPointF distance = point - m_pressPoint;
    m_moveAxes = Qt::Horizontal | Qt::Vertical;
    if (modifiers == Qt::ShiftModifier) {
        m_moveAxes = std::abs(distance.y()) < std::abs(distance.x()) ? Qt::Horizontal : Qt::Vertical;
    } else if (modifiers == Qt::AltModifier) {
        Push<AddCommand>(Doc(), CloneAll(Doc().SelectedObjects()));
        Doc().UpdateProperty(true);
    }
    m_startGeometry = GeometrySnapshot(Doc(), Doc().SelectedObjects());
    m_snapper = Snapper(Doc());
    m_moved = {};
    m_state = State::Moving;
    MoveTo(point, modifiers);
}

void SelectTool::MoveTo(const QPointF& point, Qt::KeyboardModifiers modifiers)
{
    const QPointF distance = point - m_pressPoint;
    const QPointF moved(m_moveAxes & Qt::Horizontal ? distance.x() : 0,
                        m_moveAxes & Qt::Vertical ? distance.y() : 0);
    const ObjectList& selection = Doc().SelectedObjects();
    Doc().UpdateView(selection);
    for (const ObjectPtr& object : selection)
        object->Move(moved - m_moved);
    m_moved = moved;
    Doc().UpdateView(selection);
    ShowGuides(m_snapper.GuidesFor(BoundsOf(selection), Snapper::TypeFor(modifiers)));
}

void SelectTool::FinishMove()
{
    const QPointF correction = Snapper::Correction(BoundsOf(Doc().SelectedObjects()), Doc().guides);
    Abort();
    if (!m_moved.isNull())
        Push<MoveCommand>(Doc(), m_moved + correction);
}

void SelectTool::ShowGuides(const Guides& guides)
{
    Host().RepaintGuides(std::exchange(Doc().guides, guides));
}

void SelectTool::BeginResize(int handle)
{
    m_startGeometry = GeometrySnapshot(Doc(), Doc().SelectedObjects());
    m_handleDrag = {handle};
    m_state = State::Resizing;
    Doc().UpdateView(Doc().SelectedObjects());
}

void SelectTool::ResizeTo(const QPointF& point, bool keepAspect)
{
    m_handleDrag.offset = point - m_pressPoint;
    m_handleDrag.keepAspect = keepAspect;
    const ObjectList& selection = Doc().SelectedObjects();
    Doc().UpdateView(selection);
    // Always from the start, as the command will do it.
    m_startGeometry.Restore();
    for (const ObjectPtr& object : selection)
        m_handleDrag.ApplyTo(*object);
    Doc().UpdateView(selection);
}

void SelectTool::FinishResize()
{
    Abort();
    if (!m_handleDrag.offset.isNull())
        Push<ResizeCommand>(Doc(), m_handleDrag);
}

bool SelectTool::StartHoverTimer()
{
    if (m_propertyFloating)
        m_hoverTimer.start(kHoverDelayMs);
    return m_propertyFloating;
}

void SelectTool::slot_Timeout()
{
    Doc().UpdateProperty(!IsIdle() || Host().IsEditing());
}

} // namespace kanvix
