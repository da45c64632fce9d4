#include "elements/phone/ButtonIPhone.h"

#include "elements/Painters.h"

#include <QPainterPath>

namespace kanvix {
namespace {

QPainterPath Outline(const QRectF& r, int point)
{
    constexpr qreal kTip = 12;
    constexpr qreal kRound = 10;

    QPainterPath path;
    if (point < ButtonIPhone::PointLeft || point > ButtonIPhone::PointRight)
        return path;

    path.moveTo(r.center().x(), r.bottom());
    if (point == ButtonIPhone::PointRight) {
        path.lineTo(r.right() - kTip, r.bottom());
        path.lineTo(r.right(), r.center().y());
        path.lineTo(r.right() - kTip, r.top());
    } else {
        path.arcTo(r.right() - kRound, r.top(), kRound, r.height(), 270, 180);
    }
    if (point == ButtonIPhone::PointLeft) {
        path.lineTo(r.left() + kTip, r.top());
        path.lineTo(r.left(), r.center().y());
        path.lineTo(r.left() + kTip, r.bottom());
    } else {
        path.arcTo(r.left(), r.top(), kRound, r.height(), 90, 180);
    }
    path.closeSubpath();
    return path;
}

} // namespace

ButtonIPhone::ButtonIPhone() : Element(KindId::ButtonIPhone)
{
    color1 = Qt::white;
    caption = "Button";
}

CaptionFormat ButtonIPhone::Format() const
{
    return {.editor = CaptionFormat::SingleLine, .onePara = true, .font = true};
}

void ButtonIPhone::Properties(Attributes& attributes)
{
    attributes("color1", color1);
    attributes("color2", color2);
    attributes("state", state);
    attributes.Links(*this);
    attributes.Icon(*this);
    attributes("point", point);
}

void ButtonIPhone::AutoSize()
{
    if (!autoResize)
        return;
    const QSizeF text = CaptionSize(font, caption);
    const int icon = HasIcon() ? IconSide() : 0;
    Resize(text.width() + icon + 25, icon > text.height() ? icon + 4 : text.height() + 3);
}

void ButtonIPhone::Draw(QPainter& painter, const QRectF& r) const
{
    if (state == Normal || state == Disabled) {
        painter.setPen(ObjectPen());
        painter.setBrush(color1);
        painter.drawPath(Outline(r, point));
        painter.setPen(state == Normal ? color2 : QColor(Qt::gray));
    }
    PaintIconAndCaption(painter, *this, r, caption, Qt::TextSingleLine);
    PaintLinkMarker(painter, *this, r);
}

} // namespace kanvix
