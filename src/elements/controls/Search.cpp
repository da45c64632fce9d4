#include "elements/controls/Search.h"

#include "elements/Painters.h"

namespace kanvix {

Search::Search() : Element(KindId::Search)
{
    caption = "Search";
}

CaptionFormat Search::Format() const
{
    return {.editor = CaptionFormat::SingleLine, .onePara = true};
}

void Search::Properties(Attributes& attributes)
{
    attributes.LinksIfAny(*this);
}

void Search::AutoSize()
{
    FitCaption(25);
}

void Search::Draw(QPainter& painter, const QRectF& r) const
{
    PaintSearchField(painter, r);
    painter.setPen(Qt::gray);
    DrawCaptionText(painter, r.adjusted(20, 0, 0, 0), kTextLeft, caption);
    PaintLinkMarker(painter, *this, r);
}

} // namespace kanvix
