#include "elements/graphics/Image.h"

#include "elements/Painters.h"

namespace kanvix {
namespace {

// Between the element's edge and its picture.
constexpr qreal kInset = 4;
constexpr QSizeF kPlaceholderSize(77, 79);

} // namespace

Image::Image() : Element(KindId::Image)
{
    border = false;
}

CaptionFormat Image::Format() const
{
    return {.editor = CaptionFormat::SingleLine, .onePara = true, .font = true};
}

void Image::Properties(Attributes& attributes)
{
    attributes("border", border);
    attributes.Links(*this);
    attributes.Image(*this);
}

void Image::AutoSize()
{
    if (!autoResize)
        return;
    const Picture& picture = ImagePicture();
    const QSizeF size = picture.IsNull() ? kPlaceholderSize : picture.Size() + 2 * QSizeF(kInset, kInset);
    Resize(size.width(), size.height());
}

void Image::Draw(QPainter& painter, const QRectF& r) const
{
    painter.setBrush(Qt::NoBrush);
    if (ImagePicture().IsNull()) {
        DrawPlaceholder(painter, r);
    } else {
        ImagePicture().Draw(painter, Grown(r, -kInset));
        painter.setPen(ObjectPen());
        if (border)
            painter.drawRect(r);
    }
    PaintCaptionPill(painter, r, caption);
    PaintLinkMarker(painter, *this, r);
}

void Image::DrawPlaceholder(QPainter& painter, const QRectF& r) const
{
    const QRectF crossed = border ? Grown(r, -kInset) : r;
    painter.fillRect(r, Qt::white);
    painter.setPen(ObjectPen(Qt::darkGray));
    painter.drawLine(crossed.topLeft(), crossed.bottomRight());
    painter.drawLine(crossed.topRight(), crossed.bottomLeft());
    if (border)
        painter.drawRect(crossed);
    painter.drawRect(r);
}

} // namespace kanvix
