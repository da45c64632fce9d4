#include "canvas/tools/DragTool.h"

#include <QMouseEvent>

namespace kanvix {

void DragTool::MousePress(const QPointF& point, const QMouseEvent& event)
{
    Abort();
    MouseMove(point, event);
}

void DragTool::MouseMove(const QPointF& /*point*/, const QMouseEvent& event)
{
    const bool holds = event.buttons() == Qt::LeftButton;
    const QPoint position = event.globalPosition().toPoint();
    if (holds && m_grip)
        Host().ScrollBy(*m_grip - position);
    m_grip = holds ? std::optional(position) : std::nullopt;
    Host().SetCursor(holds ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
}

void DragTool::MouseRelease(const QPointF& /*point*/, const QMouseEvent& /*event*/)
{
    Abort();
    Host().SetCursor(Qt::OpenHandCursor);
}

} // namespace kanvix
