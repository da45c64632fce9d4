#include "elements/controls/TextInput.h"

#include "elements/Painters.h"
#include "elements/controls/Frames.h"

namespace kanvix {

TextInput::TextInput() : Element(KindId::TextInput)
{
    color1 = Qt::white;
    caption = "Some text";
}

CaptionFormat TextInput::Format() const
{
    return {.editor = CaptionFormat::SingleLine, .onePara = true, .font = true, .align = true};
}

void TextInput::Properties(Attributes& attributes)
{
    attributes("color1", color1);
    attributes("color2", color2);
    attributes("opacity", opacity);
    attributes("state", state);
}

void TextInput::AutoSize()
{
    FitCaption(20);
}

void TextInput::Draw(QPainter& painter, const QRectF& r) const
{
    PaintField(painter, r, state, color2, color1, opacity);
    DrawCaptionText(painter, r.adjusted(5, 0, -5, 0), AlignedLine(align), caption);
}

} // namespace kanvix
