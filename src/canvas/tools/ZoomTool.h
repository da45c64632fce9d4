#pragma once

#include "canvas/tools/Band.h"
#include "canvas/tools/Tool.h"

#include <optional>

namespace kanvix {

/// Zooms by a click or a dragged rectangle.
class ZoomTool final : public Tool
{
public:
    explicit ZoomTool(ToolHost& host);

    bool ZoomsIn() const { return m_zoomIn; }
    /// Ends a drag that was meant for the other direction.
    void SetZoomIn(bool zoomIn);

    void Activate() override { UpdateCursor(); }
    void Abort() override;
    void MousePress(const QPointF& point, const QMouseEvent& event) override;
    void MouseMove(const QPointF& point, const QMouseEvent& event) override;
    void MouseRelease(const QPointF& point, const QMouseEvent& event) override;
    void DoubleClick(const QPointF& point, const QMouseEvent& event) override { MousePress(point, event); }
    void PaintOverlay(QPainter& painter) const override { m_band.Paint(painter); }

private:
    bool IsAtLimit() const;
    void UpdateCursor();

    bool m_zoomIn = true;
    /// Set from the press to the release.
    std::optional<QPointF> m_pressPoint;
    Band m_band;
};

} // namespace kanvix
