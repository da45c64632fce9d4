#include "elements/graphics/Chart.h"

#include "elements/Painters.h"

#include <QPainterPath>

namespace kanvix {
namespace {

// The colours of the two data series.
constexpr QColor kLight(220, 220, 220);
constexpr QColor kDark(160, 160, 164);

// Bars and lines lie on a grid of so many steps each way.
constexpr qreal kSteps = 7;

struct Bar
{
    int step;
    /// As a part of the plot's extent.
    qreal length;
    QColor color;
};

constexpr Bar kBars[] = {{1, 0.9, kLight}, {4, 0.7, kLight}, {2, 0.5, kDark}, {5, 0.6, kDark}};
constexpr Bar kColumns[] = {{1, 0.4, kLight}, {4, 0.7, kLight}, {2, 0.5, kDark}, {5, 0.9, kDark}};

void DrawSlice(QPainter& painter, const QRectF& r, qreal sweep, const QColor& color)
{
    constexpr qreal kStartAngle = 25;
    QPainterPath slice(r.center());
    slice.arcTo(r, kStartAngle, sweep);
    slice.closeSubpath();
    painter.setBrush(color);
    painter.drawPath(slice);
}

void DrawBars(QPainter& painter, const QRectF& plot)
{
    const qreal step = plot.height() / kSteps;
    for (const Bar& bar : kBars) {
        painter.setBrush(bar.color);
        painter.drawRect(QRectF(plot.left(), plot.top() + bar.step * step, bar.length * plot.width(), step));
    }
}

void DrawColumns(QPainter& painter, const QRectF& plot)
{
    const qreal step = plot.width() / kSteps;
    for (const Bar& column : kColumns) {
        const qreal height = column.length * plot.height();
        painter.setBrush(column.color);
        painter.drawRect(QRectF(plot.left() + column.step * step, plot.bottom() - height, step, height));
    }
}

void DrawCurve(QPainter& painter, const QRectF& plot, const QPolygonF& gridPoints, const QColor& color)
{
    const QTransform grid(plot.width() / kSteps, 0, 0, plot.height() / kSteps, plot.left(), plot.top());
    painter.setPen(ObjectPen(color, 4));
    painter.drawPolyline(grid.map(gridPoints));
}

} // namespace

void Chart::Draw(QPainter& painter, const QRectF& r) const
{
    painter.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    if (Kind() == KindId::PieChart) {
        DrawSlice(painter, r, 230, kLight);
        DrawSlice(painter, r, -130, kDark);
        return;
    }

    const QRectF plot = Grown(r, -4);
    if (Kind() == KindId::BarChart) {
        DrawBars(painter, plot);
    } else if (Kind() == KindId::ColumnChart) {
        DrawColumns(painter, plot);
    } else {
        DrawCurve(painter, plot, QList<QPointF>{{0, 1}, {2, 4}, {4, 1}, {6, 2}}, kLight);
        DrawCurve(painter, plot, QList<QPointF>{{0, 6}, {4, 4}, {6, 1}, {7, 2}}, kDark);
    }
    const QPointF axes[] = {plot.topLeft(), plot.bottomLeft(), plot.bottomRight()};
    painter.setPen(ObjectPen(Qt::black, 6));
    painter.drawPolyline(axes, std::size(axes));
}

} // namespace kanvix
