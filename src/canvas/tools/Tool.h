#pragma once

#include "canvas/tools/ToolHost.h"

class QMouseEvent;

namespace kanvix {

/// Gives the mouse its meaning on the canvas. Points are in page units.
///
/// Buttons and modifiers are compared as whole sets: Ctrl+Shift is neither Ctrl nor Shift.
class Tool
{
public:
    explicit Tool(ToolHost& host) : m_host(host) {}
    virtual ~Tool() = default;
    Q_DISABLE_COPY_MOVE(Tool)

    /// The tool has become the current one.
    virtual void Activate() = 0;
    /// Ends the gesture, if there is one, without a result.
    virtual void Abort() = 0;

    virtual void MousePress(const QPointF& point, const QMouseEvent& event) = 0;
    virtual void MouseMove(const QPointF& point, const QMouseEvent& event) = 0;
    virtual void MouseRelease(const QPointF& point, const QMouseEvent& event) = 0;
    virtual void DoubleClick(const QPointF& /*point*/, const QMouseEvent& /*event*/) {}

    /// Paints above the page, in widget pixels.
    virtual void PaintOverlay(QPainter& /*painter*/) const {}

protected:
    ToolHost& Host() const { return m_host; }
    MainDoc& Doc() const { return m_host.Doc(); }

    /// A resource picture as a cursor that is sharp on the canvas's screen.
    QCursor PictureCursor(const QString& resource, const QPoint& hotSpot) const;
    static bool IsDrag(const QPointF& distance);

private:
    ToolHost& m_host;
};

} // namespace kanvix
