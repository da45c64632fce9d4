#include "elements/text/Title.h"

#include "elements/Painters.h"

namespace kanvix {

Title::Title(KindId id) : Element(id)
{
    const bool big = id == KindId::Title;
    SetFontSize(big ? 30 : 18);
    caption = big ? "A Big Title" : "A SubTitle";
}

CaptionFormat Title::Format() const
{
    return {.editor = CaptionFormat::SingleLine, .onePara = true, .font = true, .align = true};
}

void Title::Properties(Attributes& attributes)
{
    attributes("color1", color1);
    attributes.Links(*this);
}

void Title::AutoSize()
{
    FitCaption(4);
}

void Title::Draw(QPainter& painter, const QRectF& r) const
{
    painter.setPen(color1);
    DrawCaptionText(painter, r, AlignedLine(align), caption);
    PaintLinkMarker(painter, *this, r);
}

} // namespace kanvix
