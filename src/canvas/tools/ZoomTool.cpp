#include "canvas/tools/ZoomTool.h"

#include <QMouseEvent>

namespace kanvix {
namespace {

constexpr QColor kBandOutline(100, 100, 100, 150);
constexpr QColor kBandFill(200, 200, 200, 150);
constexpr QPoint kHotSpot(7, 7);

} // namespace

ZoomTool::ZoomTool(ToolHost& host) : Tool(host), m_band(host, kBandOutline, kBandFill) {}

void ZoomTool::SetZoomIn(bool zoomIn)
{
    Abort();
    m_zoomIn = zoomIn;
    UpdateCursor();
}

void ZoomTool::Abort()
{
    m_pressPoint.reset();
    m_band.Clear();
}

void ZoomTool::MousePress(const QPointF& point, const QMouseEvent& /*event*/)
{
    m_pressPoint = point;
    m_band.Stretch(point, point);
}

void ZoomTool::MouseMove(const QPointF& point, const QMouseEvent& event)
{
    UpdateCursor();
    if (m_pressPoint && event.buttons() == Qt::LeftButton)
        m_band.Stretch(*m_pressPoint, point);
}

void ZoomTool::MouseRelease(const QPointF& /*point*/, const QMouseEvent& /*event*/)
{
    if (m_pressPoint && !IsAtLimit())
        Host().ZoomToRect({m_band.Rect().topLeft().toPoint(), m_band.Rect().size().toSize()}, m_zoomIn);
    Abort();
    UpdateCursor();
}

bool ZoomTool::IsAtLimit() const
{
    return Host().Zoom() == (m_zoomIn ? ToolHost::kMaxZoom : ToolHost::kMinZoom);
}

void ZoomTool::UpdateCursor()
{
    Host().SetCursor(PictureCursor(IsAtLimit() ? ":/Res/Zoom1"
                                   : m_zoomIn  ? ":/Res/Zoom"
                                               : ":/Res/Zoom2",
                                   kHotSpot));
}

} // namespace kanvix
