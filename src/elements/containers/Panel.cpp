#include "elements/containers/Panel.h"

#include "elements/Painters.h"

namespace kanvix {

void PaintPanel(QPainter& painter, const QRectF& r, const QColor& fill)
{
    painter.setBrush(fill);
    painter.drawRect(r);
}

void PaintPanelScrollbar(QPainter& painter, const QRectF& panel, float position)
{
    PaintScrollbar(painter, {panel.right() - 17, panel.top() + 3, 14, panel.height() - 6}, position,
                   Qt::Vertical);
}

void PaintSizeGrip(QPainter& painter, const QRectF& window)
{
    static const Picture grip(":/ObjectResSvg/resize");
    grip.Draw(painter, window.bottomRight() - QPointF(18, 18));
}

} // namespace kanvix
