#include "elements/graphics/IconName.h"

#include "elements/Painters.h"
#include "elements/graphics/IconBox.h"

namespace kanvix {

IconName::IconName() : Element(KindId::IconName)
{
    border = false;
    caption = "Icon Name";
    align = Qt::AlignHCenter;
}

CaptionFormat IconName::Format() const
{
    return {.editor = CaptionFormat::SingleLine, .onePara = true, .font = true, .align = true};
}

void IconName::Properties(Attributes& attributes)
{
    attributes("border", border);
    attributes("color1", color1);
    attributes.Links(*this);
    attributes.Icon(*this);

    bool right = labelPosition == LabelRight;
    bool left = labelPosition == LabelLeft;
    attributes("labelPosRight", right);
    attributes("labelPosLeft", left);
    if (attributes.IsReading())
        labelPosition = right ? LabelRight : left ? LabelLeft : LabelBelow;

    attributes("state", state);
}

void IconName::AutoSize()
{
    if (!autoResize)
        return;
    const QSizeF text = TextSize(QFontMetricsF(font), caption);
    const qreal side = IconBoxSide(*this);
    if (IsLabelBeside())
        Resize(text.width() + side + 10, std::max(side, text.height()));
    else
        Resize(std::max(side, text.width()), side + text.height());
}

void IconName::Draw(QPainter& painter, const QRectF& r) const
{
    constexpr qreal kGap = 4;

    const qreal side = IconBoxSide(*this);
    QRectF box(0, 0, side, side);
    box.moveCenter(r.center());
    QRectF label = r;
    if (labelPosition == LabelRight) {
        box.moveLeft(r.left());
        label.setLeft(box.right() + (align == Qt::AlignLeft ? kGap : 0));
    } else if (labelPosition == LabelLeft) {
        box.moveRight(r.right());
        label.setRight(box.left() - (align == Qt::AlignRight ? kGap : 0));
    } else {
        box.moveTop(r.top());
        label.setTop(box.bottom());
    }

    QFont placeholderFont = font;
    ScaleFont(placeholderFont, kIconPlaceholderFontSize);
    painter.setFont(placeholderFont);
    painter.setPen(ObjectPen(state == Normal ? color1 : QColor(Qt::gray)));
    PaintIconBox(painter, *this, box, border);

    const int flags = IsLabelBeside() ? AlignFlags(align) | int(Qt::AlignVCenter) | Qt::TextWordWrap
                                      : kTextCentered | Qt::TextDontClip;
    painter.setFont(font);
    DrawCaptionText(painter, label, flags, caption);
    PaintLinkMarker(painter, *this, r);
}

} // namespace kanvix
