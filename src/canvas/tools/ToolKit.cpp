#include "canvas/tools/ToolKit.h"

#include "widgets/platform/KeyState.h"

#include <QGuiApplication>

namespace kanvix {
namespace {

constexpr int kKeyPollMs = 50;

bool IsHeld(Qt::KeyboardModifier modifier)
{
    // keyboardModifiers() learns of a modifier key only with the event after it.
    return QGuiApplication::queryKeyboardModifiers().testFlag(modifier);
}

} // namespace

ToolKit::ToolKit(ToolHost& host) : m_host(host)
{
    connect(&m_keyTimer, &QTimer::timeout, this, &ToolKit::slot_CheckTools);
}

Tool& ToolKit::Current()
{
    Tool* const tools[] = {&m_select, &m_zoom, &m_hand, &m_presentation, &m_pen};
    return *tools[int(m_current)];
}

void ToolKit::SetCurrent(ToolId id)
{
    Current().Abort();
    m_current = id;
    Current().Activate();
    if (id == ToolId::Zoom || id == ToolId::Hand)
        m_keyTimer.start(kKeyPollMs);
    else
        m_keyTimer.stop();
}

void ToolKit::EnableDragTool()
{
    if (!IsIdle())
        return;
    m_host.Doc().UpdateProperty(true);
    SetCurrent(ToolId::Hand);
}

void ToolKit::EnableZoomTool()
{
    if (!IsIdle() || !IsSpaceKeyDown() || !IsHeld(Qt::ControlModifier))
        return;
    EnableDragTool();
    slot_CheckTools();
}

void ToolKit::slot_CheckTools()
{
    const ToolId held = !IsSpaceKeyDown()             ? ToolId::Select
                        : IsHeld(Qt::ControlModifier) ? ToolId::Zoom
                                                      : ToolId::Hand;
    if (held != m_current)
        SetCurrent(held);
    if (held == ToolId::Zoom && m_zoom.ZoomsIn() == IsHeld(Qt::AltModifier))
        m_zoom.SetZoomIn(!m_zoom.ZoomsIn());
}

} // namespace kanvix
