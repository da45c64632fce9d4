#include "elements/controls/ScrollV.h"

#include "elements/Painters.h"
#include "elements/controls/SliderPainters.h"

namespace kanvix {

ScrollV::ScrollV(KindId id) : Element(id)
{
    position = 0.5;
}

void ScrollV::Properties(Attributes& attributes)
{
    if (Kind() == KindId::SliderV)
        attributes("state", state);
    attributes("position", position);
}

void ScrollV::Draw(QPainter& painter, const QRectF& r) const
{
    if (Kind() == KindId::SliderV)
        PaintSlider(painter, r, position, Qt::Vertical, state == Normal);
    else
        PaintScrollbar(painter, r, position, Qt::Vertical);
}

} // namespace kanvix
