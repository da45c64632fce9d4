#include "elements/controls/TextArea.h"

#include "elements/Painters.h"
#include "elements/containers/Panel.h"
#include "elements/controls/Frames.h"

namespace kanvix {

TextArea::TextArea() : Element(KindId::TextArea)
{
    color1 = Qt::white;
    caption = "A paragraph of text.\nA second row of text.";
}

CaptionFormat TextArea::Format() const
{
    return {.editor = CaptionFormat::MultiLine, .font = true, .align = true, .alignV = true};
}

void TextArea::Properties(Attributes& attributes)
{
    attributes("color1", color1);
    attributes("color2", color2);
    attributes("opacity", opacity);
    attributes("state", state);
    attributes("verticalScrollbar", verticalScrollbar);
    attributes("scrollbarPos", position);
}

void TextArea::Draw(QPainter& painter, const QRectF& r) const
{
    PaintField(painter, r, state, color2, color1, opacity);
    const qreal rightMargin = verticalScrollbar && align == Qt::AlignRight ? 20 : 2;
    DrawCaptionText(painter, r.adjusted(5, 0, -rightMargin, 0), AlignFlags(align | alignV) | Qt::TextWordWrap,
                    caption);
    if (verticalScrollbar)
        PaintPanelScrollbar(painter, r, position);
}

} // namespace kanvix
