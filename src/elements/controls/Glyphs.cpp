#include "elements/controls/Glyphs.h"

namespace kanvix {

void PaintCheckMark(QPainter& painter, const QPointF& center)
{
    const QPointF points[] = {center + QPointF(-8, 0), center + QPointF(0, 8), center + QPointF(8, -8)};
    painter.drawPolyline(points, std::size(points));
}

void PaintCheckBox(QPainter& painter, const QRectF& square, bool checked)
{
    painter.drawRect(square);
    if (checked)
        PaintCheckMark(painter, square.center());
}

void PaintRadioButton(QPainter& painter, const QRectF& square, bool selected)
{
    painter.drawEllipse(square);
    if (selected) {
        painter.setPen(QPen(painter.pen().color(), 3));
        painter.drawEllipse(square.center(), 1.5, 1.5);
    }
}

} // namespace kanvix
