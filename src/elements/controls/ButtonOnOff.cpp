#include "elements/controls/ButtonOnOff.h"

#include "elements/Painters.h"

namespace kanvix {

ButtonOnOff::ButtonOnOff() : Element(KindId::OnOffSwitch) {}

void ButtonOnOff::Properties(Attributes& attributes)
{
    attributes.Links(*this);
    attributes("off", off);
}

void ButtonOnOff::AutoSize()
{
    const QSizeF text = CaptionSize(font, "OFF");
    Resize(text.width() + 42, text.height() - 1);
}

void ButtonOnOff::Draw(QPainter& painter, const QRectF& r) const
{
    painter.setPen(ObjectPen());
    PaintSwitch(painter, r, off);
    PaintLinkMarker(painter, *this, r);
}

} // namespace kanvix
