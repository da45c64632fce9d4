#include "elements/text/Link.h"

#include "base/Globals.h"
#include "elements/Painters.h"

namespace kanvix {

Link::Link() : Element(KindId::Link)
{
    font.setUnderline(true);
    caption = "link text";
}

CaptionFormat Link::Format() const
{
    return {.editor = CaptionFormat::SingleLine, .onePara = true, .font = true};
}

void Link::Properties(Attributes& attributes)
{
    attributes("state", state);
    attributes.Links(*this);
}

void Link::AutoSize()
{
    FitCaption(4);
}

void Link::Draw(QPainter& painter, const QRectF& r) const
{
    painter.setPen(state == Normal ? g_LinkColor : QColor(Qt::gray));
    DrawCaptionText(painter, r, kTextCentered, caption);
    PaintLinkMarker(painter, *this, r);
}

} // namespace kanvix
