#include "elements/graphics/Icon.h"

#include "elements/Painters.h"
#include "elements/graphics/IconBox.h"

namespace kanvix {

Icon::Icon() : Element(KindId::Icon)
{
    border = false;
    SetFontSize(kIconPlaceholderFontSize);
}

void Icon::Properties(Attributes& attributes)
{
    attributes("border", border);
    attributes("color1", color1);
    attributes.Links(*this);
    attributes.Icon(*this);
}

void Icon::AutoSize()
{
    Resize(IconBoxSide(*this), IconBoxSide(*this));
}

void Icon::Draw(QPainter& painter, const QRectF& r) const
{
    painter.setPen(ObjectPen(color1));
    PaintIconBox(painter, *this, r, border);
    PaintLinkMarker(painter, *this, r);
}

} // namespace kanvix
