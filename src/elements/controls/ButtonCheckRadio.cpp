#include "elements/controls/ButtonCheckRadio.h"

#include "elements/Painters.h"
#include "elements/controls/Frames.h"
#include "elements/controls/Glyphs.h"

namespace kanvix {

ButtonCheckRadio::ButtonCheckRadio(KindId id) : Element(id)
{
    caption = id == KindId::CheckBox ? "Check Box" : "Radio Button";
}

CaptionFormat ButtonCheckRadio::Format() const
{
    return {.editor = CaptionFormat::SingleLine, .onePara = true, .font = true};
}

void ButtonCheckRadio::Properties(Attributes& attributes)
{
    attributes("state", state);
    attributes.Links(*this);
    attributes.Icon(*this);
}

void ButtonCheckRadio::AutoSize()
{
    if (!autoResize)
        return;
    const QSizeF text = CaptionSize(font, caption);
    const qreal icon = HasIcon() ? IconSide() : 0;
    Resize(text.width() + icon + 40, std::max(text.height(), icon));
}

void ButtonCheckRadio::Draw(QPainter& painter, const QRectF& r) const
{
    if (OfferedStates().contains(state))
        DrawGlyph(painter, CenteredSquare(r, r.left() + 2, 12));

    const qreal icon = HasIcon() ? IconSide() : 0;
    const QRectF square(r.left() + 20, r.top() + std::max(0.0, (r.height() - icon) / 2), icon, icon);
    DrawIcon(painter, square, painter.pen().color());
    DrawCaptionText(painter, r.adjusted(icon + 24, 0, 0, 0), kTextLeft, caption);
    PaintLinkMarker(painter, *this, r);
}

void ButtonCheckRadio::DrawGlyph(QPainter& painter, const QRectF& square) const
{
    const bool marked = state == Selected || state == DisabledAndSelected;
    painter.setPen(FramePen(state == DisabledAndSelected ? Disabled : state));
    if (Kind() == KindId::CheckBox)
        PaintCheckBox(painter, square, marked);
    else
        PaintRadioButton(painter, square, marked);
}

} // namespace kanvix
