#include "elements/graphics/CoverFlow.h"

#include "elements/Painters.h"

namespace kanvix {
namespace {

const Picture& Covers()
{
    static const Picture covers(":/ObjectResSvg/cover_flow");
    return covers;
}

} // namespace

CoverFlow::CoverFlow() : Element(KindId::CoverFlow) {}

void CoverFlow::Properties(Attributes& attributes)
{
    attributes("verticalScrollbar", verticalScrollbar);
    attributes("scrollbarPos", position);
    attributes.Image(*this);
}

void CoverFlow::AutoSize()
{
    if (autoResize)
        Resize(Covers().Size().width(), Covers().Size().height() + ScrollbarRoom());
}

void CoverFlow::Draw(QPainter& painter, const QRectF& r) const
{
    constexpr qreal kBarHeight = 14;

    const QRectF covers = r.adjusted(0, 0, 0, -ScrollbarRoom());
    const qreal third = r.width() / 3;
    ImagePicture().Draw(painter, covers.adjusted(third, 0, -third, 0));
    Covers().Draw(painter, covers);
    if (verticalScrollbar) {
        const qreal eighth = r.width() / 8;
        PaintScrollbar(painter, r.adjusted(eighth, r.height() - kBarHeight, -eighth, 0), position,
                       Qt::Horizontal);
    }
}

} // namespace kanvix
