#pragma once

#include "canvas/tools/Tool.h"

namespace kanvix {

/// Names the page behind a link, follows the link on a click, and pans the canvas on a drag.
class PresentationTool final : public Tool
{
public:
    using Tool::Tool;

    void Activate() override { ShowArrow(); }
    void Abort() override;
    void MousePress(const QPointF& point, const QMouseEvent& event) override;
    void MouseMove(const QPointF& point, const QMouseEvent& event) override;
    void MouseRelease(const QPointF& point, const QMouseEvent& event) override;

private:
    enum class State { Hovering, PressedOnLink, Panning };

    int LinkAt(const QPointF& point) const;
    void Hover(int link, const QPoint& globalPosition);
    void ShowArrow();
    QCursor LabelCursor(const QString& title) const;

    State m_state = State::Hovering;
    /// The id of the page that the link under the pointer leads to, or 0.
    int m_link = 0;
    /// In widget pixels.
    QPoint m_pressPosition;
};

} // namespace kanvix
