#include "canvas/tools/PenTool.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace kanvix {
namespace {

constexpr QPoint kHotSpot(4, 43);
// So many points make an average, and so many averages a curve.
constexpr qsizetype kWindow = 4;
constexpr qreal kTension = 0.8;

// The control point at a vertex for the curve towards its neighbour. It lies parallel to the line between the
// middles of the vertex's two sides, which makes successive curves meet without a kink.
QPointF ControlPoint(const QPointF& opposite, const QPointF& vertex, const QPointF& neighbour)
{
    const qreal toNeighbour = QLineF(vertex, neighbour).length();
    const qreal bothSides = toNeighbour + QLineF(vertex, opposite).length();
    return bothSides == 0 ? vertex
                          : vertex + (neighbour - opposite) / 2 * (toNeighbour / bothSides) * kTension;
}

} // namespace

void PenTool::Activate()
{
    m_backBuffer = Host().PaintToPixmap();
    Host().SetCursor(PictureCursor(":/Res/Pen1", kHotSpot));
}

void PenTool::Abort()
{
    m_raw.clear();
    m_smoothed.clear();
    m_backBuffer = {};
}

void PenTool::MousePress(const QPointF& /*point*/, const QMouseEvent& event)
{
    if (event.buttons() != Qt::LeftButton)
        return;
    m_last = event.position();
    m_raw = {m_last - QPointF(1, 1), m_last, m_last}; // A click leaves a dot.
    m_smoothed.clear();
}

void PenTool::MouseMove(const QPointF& /*point*/, const QMouseEvent& event)
{
    if (!IsDrawing() || event.position() == m_raw.last())
        return;
    m_raw.append(event.position());
    DrawSegment();
}

void PenTool::MouseRelease(const QPointF& point, const QMouseEvent& event)
{
    MouseMove(point, event);
    if (IsDrawing())
        FinishStroke();
}

void PenTool::PaintOverlay(QPainter& painter) const
{
    painter.drawPixmap(-Host().Origin(), m_backBuffer);
}

void PenTool::DrawSegment()
{
    m_smoothed.append(std::accumulate(m_raw.begin(), m_raw.end(), QPointF()) / kWindow);
    m_raw.removeFirst();
    if (m_smoothed.size() < kWindow)
        return;
    const QList<QPointF>& s = m_smoothed;
    QPainterPath path(m_last);
    path.cubicTo(ControlPoint(s[0], s[1], s[2]), ControlPoint(s[3], s[2], s[1]), s[2]);
    DrawPath(path);
    m_last = s[2];
    m_smoothed.removeFirst();
}

void PenTool::FinishStroke()
{
    QPainterPath path(m_last);
    path.cubicTo(m_raw[0], m_raw[1], m_raw[2]);
    DrawPath(path);
    m_raw.clear();
}

void PenTool::DrawPath(const QPainterPath& path)
{
    QPainter painter(&m_backBuffer);
    painter.translate(Host().Origin());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(path, QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    Host().Repaint(Grown(path.boundingRect(), width / 2 + 2).toAlignedRect());
}

} // namespace kanvix
