#include "elements/text/Label.h"

#include "elements/Painters.h"

namespace kanvix {

Label::Label() : Element(KindId::Label)
{
    caption = "Label";
}

CaptionFormat Label::Format() const
{
    return {.editor = CaptionFormat::SingleLine, .onePara = true, .font = true, .align = true};
}

void Label::Properties(Attributes& attributes)
{
    attributes("color1", color1);
    attributes("state", state);
    attributes("orientation", direction);
    attributes.Links(*this);
}

void Label::AutoSize()
{
    if (!autoResize)
        return;
    QSizeF size = CaptionSize(font, caption) + QSizeF(4, 0);
    if (IsVertical())
        size.transpose();
    Resize(size.width(), size.height());
}

void Label::Draw(QPainter& painter, const QRectF& r) const
{
    QRectF text(QPointF(), IsVertical() ? r.size().transposed() : r.size());
    text.moveCenter({});

    const QTransform upright = painter.transform();
    painter.translate(r.center());
    if (IsVertical())
        painter.rotate(direction == Downward ? 90 : -90);
    else if (direction == Mirrored)
        painter.scale(1, -1);
    painter.setPen(state == Normal ? color1 : QColor(Qt::gray));
    DrawCaptionText(painter, text, AlignFlags(align) | int(Qt::AlignTop) | Qt::TextSingleLine, caption);
    painter.setTransform(upright);

    PaintLinkMarker(painter, *this, r, MarkerClip::Whole);
}

} // namespace kanvix
