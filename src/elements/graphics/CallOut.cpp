#include "elements/graphics/CallOut.h"

#include "base/Globals.h"
#include "elements/Painters.h"

namespace kanvix {

CallOut::CallOut() : Element(KindId::CallOut)
{
    color1 = Qt::yellow;
    caption = "1";
}

CaptionFormat CallOut::Format() const
{
    return {.editor = CaptionFormat::MultiLine, .font = true};
}

void CallOut::Properties(Attributes& attributes)
{
    attributes("color1", color1);
    attributes("opacity", opacity);
}

void CallOut::AutoSize()
{
    if (!autoResize)
        return;
    const QSizeF text = LinesSize(font, caption);
    Resize(text.width() + 20, text.height());
}

void CallOut::Draw(QPainter& painter, const QRectF& r) const
{
    static const Picture rim(":/ObjectResSvg/callout");
    if (!g_MarkupVisible)
        return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(WithOpacity(color1, opacity));
    painter.drawEllipse(Grown(r, -2));
    rim.Draw(painter, r);
    painter.setPen(ObjectPen());
    DrawCaptionText(painter, r, int(Qt::AlignCenter) | Qt::TextWordWrap | Qt::TextDontClip, caption);
}

} // namespace kanvix
