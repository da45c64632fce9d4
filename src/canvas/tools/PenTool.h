#pragma once

#include "canvas/tools/Tool.h"

#include <QPixmap>

class QPainterPath;

namespace kanvix {

/// Draws smoothed strokes on a picture of the visible page. They are no elements, and go with the picture.
class PenTool final : public Tool
{
public:
    using Tool::Tool;

    /// Takes a fresh picture.
    void Activate() override;
    /// Drops the picture too.
    void Abort() override;
    void MousePress(const QPointF& point, const QMouseEvent& event) override;
    void MouseMove(const QPointF& point, const QMouseEvent& event) override;
    void MouseRelease(const QPointF& point, const QMouseEvent& event) override;
    void DoubleClick(const QPointF& point, const QMouseEvent& event) override { MousePress(point, event); }
    /// Covers the whole viewport.
    void PaintOverlay(QPainter& painter) const override;

    QColor color = Qt::red;
    int width = 5;

private:
    bool IsDrawing() const { return !m_raw.isEmpty(); }
    void DrawSegment();
    void FinishStroke();
    void DrawPath(const QPainterPath& path);

    QPixmap m_backBuffer;
    // In widget pixels: the end of what is drawn, the latest input, and its running averages.
    QPointF m_last;
    QList<QPointF> m_raw;
    QList<QPointF> m_smoothed;
};

} // namespace kanvix
