#include "elements/controls/Frames.h"

#include "base/Globals.h"
#include "elements/Painters.h"

namespace kanvix {

const QPen& FramePen(int state)
{
    static const QPen inFocus = ObjectPen(g_SelectionColor);
    static const QPen disabled = ObjectPen(Qt::gray);
    return state == State::InFocus ? inFocus : state == State::Disabled ? disabled : ObjectPen();
}

void PaintFrame(QPainter& painter, const QRectF& r, int state, const QColor& textColor)
{
    painter.setPen(FramePen(state));
    painter.drawRect(r);
    if (state != State::Disabled && textColor != painter.pen().color())
        painter.setPen(textColor);
}

void PaintField(QPainter& painter, const QRectF& r, int state, const QColor& textColor, const QColor& fill,
                float opacity)
{
    painter.setOpacity(opacity);
    painter.fillRect(r, fill);
    painter.setOpacity(1);
    PaintFrame(painter, r, state, textColor);
}

void PaintArrowhead(QPainter& painter, const QPointF& center, qreal halfSize)
{
    const QPointF corners[] = {center + QPointF(0, halfSize), center + QPointF(-halfSize, -halfSize),
                               center + QPointF(halfSize, -halfSize)};
    painter.setBrush(painter.pen().color());
    painter.drawPolygon(corners, std::size(corners));
}

} // namespace kanvix
