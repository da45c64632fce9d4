#include "elements/controls/ScrollH.h"

#include "elements/Painters.h"
#include "elements/controls/SliderPainters.h"

namespace kanvix {

ScrollH::ScrollH(KindId id) : Element(id)
{
    position = 0.5;
}

void ScrollH::Properties(Attributes& attributes)
{
    if (Kind() == KindId::SliderH)
        attributes("state", state);
    attributes("position", position);
}

void ScrollH::Draw(QPainter& painter, const QRectF& r) const
{
    if (Kind() == KindId::SliderH)
        PaintSlider(painter, r, position, Qt::Horizontal, state == Normal);
    else if (Kind() == KindId::VolumeSlider)
        PaintVolumeSlider(painter, r, position);
    else
        PaintScrollbar(painter, r, position, Qt::Horizontal);
}

} // namespace kanvix
