#include "elements/text/Comment.h"

#include "base/Globals.h"
#include "elements/Painters.h"

namespace kanvix::Talvenord {

Comment::Comment() : Element(KindId::Comment)
{
    color1 = QColor(0xf5, 0xea, 0x67);
    align = Qt::AlignHCenter;
    caption = "This is a \nnote";
}

CaptionFormat Comment::Format() const
{
    return {.editor = CaptionFormat::MultiLine, .font = true, .align = true, .alignV = true};
}

void Comment::Properties(Attributes& attributes)
{
    attributes("color1", color1);
    attributes("color2", color2);
}

void Comment::Draw(QPainter& painter, const QRectF& r) const
{
    if (!g_MarkupVisible)
        return;

    // Where the three layers overlap the shadow is darker, which softens its edge.
    painter.setOpacity(0.2);
    for (const QRectF& layer : {r.adjusted(5, 17, 0, 1), r.adjusted(4, 16, -1, 0), r.adjusted(2, 14, -2, -1)})
        painter.fillRect(layer, Qt::black);
    painter.setOpacity(1);
    painter.fillRect(r.adjusted(3, 15, -3, -3), color1);

    const QRectF text = r.adjusted(8, 28, -8, -8);
    painter.setPen(QPen(QColor(0, 0, 0, 50), 0));
    painter.drawLine(QLineF(r.left() + 4, text.top(), r.right() - 4, text.top()));
    static const Picture pin(":/ObjectResSvg/pin");
    pin.Draw(painter, QPointF(r.center().x(), r.top() + 3));
    painter.setPen(color2);
    if (!text.isEmpty())
        DrawCaptionText(painter, text, AlignFlags(align | alignV) | Qt::TextWordWrap, caption);
}

} // namespace kanvix::Talvenord
