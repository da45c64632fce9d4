#pragma once

#include "canvas/tools/Tool.h"

#include <optional>

namespace kanvix {

/// The hand: scrolls the canvas by dragging it.
class DragTool final : public Tool
{
public:
    using Tool::Tool;

    void Activate() override { Host().SetCursor(Qt::OpenHandCursor); }
    void Abort() override { m_grip.reset(); }
    void MousePress(const QPointF& point, const QMouseEvent& event) override;
    void MouseMove(const QPointF& point, const QMouseEvent& event) override;
    void MouseRelease(const QPointF& point, const QMouseEvent& event) override;

private:
    /// Where the hand last was while it holds the page; on the screen, since the canvas moves under it.
    std::optional<QPoint> m_grip;
};

} // namespace kanvix
