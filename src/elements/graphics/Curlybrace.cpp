#include "elements/graphics/Curlybrace.h"

#include "base/Globals.h"
#include "model/Caption.h"

namespace kanvix {

Curlybrace::Curlybrace(KindId id) : Element(id)
{
    direction = id == KindId::CurlybraceH ? TextBelow : TextRight;
    caption = "A paragraph of text.\nA second row of text.";
}

CaptionFormat Curlybrace::Format() const
{
    return {.editor = CaptionFormat::MultiLine, .font = true};
}

void Curlybrace::Properties(Attributes& attributes)
{
    attributes("color1", color1);
    attributes("direction", direction);
}

void Curlybrace::Draw(QPainter& painter, const QRectF& r) const
{
    if (!g_MarkupVisible)
        return;
    static const Picture up(":/ObjectRes/curlybrace_t");
    static const Picture down(":/ObjectRes/curlybrace_b");
    static const Picture left(":/ObjectRes/curlybrace_l");
    static const Picture right(":/ObjectRes/curlybrace_r");
    constexpr qreal kDepth = 20;

    const auto draw = [&](const Picture& brace, const QRectF& strip, const QRectF& text,
                          Qt::Alignment flags) {
        brace.Draw(painter, strip, color1);
        painter.setPen(color1);
        DrawCaptionText(painter, text, int(flags) | Qt::TextWordWrap, caption);
    };
    const bool horizontal = Kind() == KindId::CurlybraceH;
    if (horizontal && direction == TextBelow) {
        draw(down, {r.left(), r.top(), r.width(), kDepth}, r.adjusted(0, kDepth, 0, 0),
             Qt::AlignHCenter | Qt::AlignTop);
    } else if (horizontal) {
        draw(up, {r.left(), r.bottom() - kDepth, r.width(), kDepth}, r.adjusted(0, 0, 0, -kDepth),
             Qt::AlignHCenter | Qt::AlignBottom);
    } else if (direction == TextRight) {
        draw(right, {r.left(), r.top(), kDepth, r.height()}, r.adjusted(kDepth, 0, 0, 0),
             Qt::AlignLeft | Qt::AlignVCenter);
    } else {
        draw(left, {r.right() - kDepth, r.top(), kDepth, r.height()}, r.adjusted(0, 0, -kDepth, 0),
             Qt::AlignRight | Qt::AlignVCenter);
    }
}

} // namespace kanvix
