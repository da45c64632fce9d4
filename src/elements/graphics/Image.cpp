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
    // A picture whose size its head does not tell keeps the placeholder's.
    const QSizeF size = picture.IsNull() || picture.Size().isEmpty()
                            ? kPlaceholderSize
                            : picture.Size() + 2 * QSizeF(kInset, kInset);
    Resize(size.width(), size.height());
}

void Image::Draw(QPainter& painter, const QRectF& r) const
{
    painter.setBrush(Qt::NoBrush);
    if (ImagePicture().IsNull()) {
        DrawPlaceholder(painter, r, true);
    } else if (!ImagePicture().Draw(painter, Grown(r, -kInset))) {
        DrawPlaceholder(painter, r, false);
    } else {
        painter.setPen(ObjectPen());
        if (border)
            painter.drawRect(r);
    }
    PaintCaptionPill(painter, r, caption);
    PaintLinkMarker(painter, *this, r);
}

// A picture that cannot be shown is crossed out; one that is still being decoded is not missing.
void Image::DrawPlaceholder(QPainter& painter, const QRectF& r, bool crossed) const
{
    const QRectF inner = border ? Grown(r, -kInset) : r;
    painter.fillRect(r, Qt::white);
    painter.setPen(ObjectPen(Qt::darkGray));
    if (crossed) {
        painter.drawLine(inner.topLeft(), inner.bottomRight());
        painter.drawLine(inner.topRight(), inner.bottomLeft());
    }
    if (border)
        painter.drawRect(inner);
    painter.drawRect(r);
}

} // namespace kanvix
