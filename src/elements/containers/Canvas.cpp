#include "elements/containers/Canvas.h"

#include "elements/Painters.h"
#include "elements/containers/Panel.h"

namespace kanvix {

Canvas::Canvas() : Element(KindId::Canvas)
{
    color1 = Qt::white;
}

void Canvas::Properties(Attributes& attributes)
{
    attributes("color1", color1);
    attributes("color2", color2);
    attributes("opacity", opacity);
    attributes("verticalScrollbar", verticalScrollbar);
    attributes("scrollbarPos", position);
    attributes.Links(*this);
    attributes("borderStyle", borderStyle);
}

void Canvas::Draw(QPainter& painter, const QRectF& r) const
{
    constexpr qreal kRadius = 10;

    const bool rounded = borderStyle == Rounded || borderStyle == Dashed;
    QPen pen = ObjectPen(color2);
    if (borderStyle == Dashed)
        pen.setStyle(Qt::DashLine);
    painter.setPen(rounded || borderStyle == Square ? pen : Qt::NoPen);
    painter.setBrush(WithOpacity(color1, opacity));
    if (rounded)
        painter.drawRoundedRect(r, kRadius, kRadius);
    else
        painter.drawRect(r);

    if (verticalScrollbar)
        PaintPanelScrollbar(painter, r, position);
    PaintLinkMarker(painter, *this, r);
}

} // namespace kanvix
