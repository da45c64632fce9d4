#include "elements/controls/Button.h"

#include "base/Globals.h"
#include "elements/Painters.h"
#include "elements/controls/Frames.h"

namespace kanvix {
namespace {

constexpr qreal kShadow = 3;
constexpr qreal kIconGap = 4;

} // namespace

Button::Button() : Element(KindId::Button)
{
    color1 = Qt::white;
    caption = "Button";
}

CaptionFormat Button::Format() const
{
    return {.editor = CaptionFormat::SingleLine, .onePara = true, .font = true};
}

void Button::Properties(Attributes& attributes)
{
    attributes("color1", color1);
    attributes("color2", color2);
    attributes("state", state);
    attributes.Links(*this);
    attributes.Icon(*this);
}

void Button::AutoSize()
{
    if (!autoResize)
        return;
    const QSizeF text = CaptionSize(font, caption);
    const qreal icon = HasIcon() ? IconSide() : 0;
    Resize(text.width() + icon + 26, icon > text.height() ? icon + 4 : text.height() + kShadow);
}

void Button::Draw(QPainter& painter, const QRectF& r) const
{
    QRectF face = r;
    if (state >= Normal && state <= Disabled) {
        face.adjust(0, 0, -kShadow, -kShadow);
        painter.fillRect(face.translated(kShadow, kShadow), FramePen(state).color());
        painter.fillRect(face, state == Selected ? g_SelectionColor : color1);
        PaintFrame(painter, face, state, color2);
    }
    if (HasIcon())
        DrawIconAndCaption(painter, face);
    else
        DrawCaptionText(painter, face, kTextCentered, caption);
    PaintLinkMarker(painter, *this, face);
}

void Button::DrawIconAndCaption(QPainter& painter, const QRectF& face) const
{
    const qreal width = IconSide() + TextWidth(QFontMetricsF(font), caption);
    const qreal left = face.center().x() - width / 2 - (caption.isEmpty() ? 0 : kIconGap);
    const QRectF icon = CenteredSquare(face, left, IconSide());
    DrawIcon(painter, icon, painter.pen().color());
    DrawCaptionText(painter, QRectF(QPointF(icon.right() + kIconGap, face.top()), face.bottomRight()),
                    kTextLeft, caption);
}

} // namespace kanvix
