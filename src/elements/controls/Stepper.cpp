#include "elements/controls/Stepper.h"

#include "elements/Painters.h"
#include "elements/controls/Frames.h"

namespace kanvix {

Stepper::Stepper() : Element(KindId::Stepper)
{
    caption = "6";
}

CaptionFormat Stepper::Format() const
{
    return {.editor = CaptionFormat::SingleLine, .onePara = true, .font = true};
}

void Stepper::Properties(Attributes& attributes)
{
    attributes("state", state);
}

void Stepper::AutoSize()
{
    FitCaption(40);
}

void Stepper::Draw(QPainter& painter, const QRectF& r) const
{
    constexpr qreal kColumnWidth = 16;

    painter.setPen(FramePen(state == Normal ? Normal : Disabled));
    painter.fillRect(r, Qt::white);
    painter.drawRect(r);

    const QRectF column = r.adjusted(r.width() - kColumnWidth, 0, 0, 0);
    const QPointF center = column.center();
    painter.drawLine(column.topLeft(), column.bottomLeft());
    painter.drawLine(QLineF(column.left(), center.y(), column.right(), center.y()));
    const qreal halfSize = r.height() < 20 ? 1 : 2;
    for (const int down : {-1, 1})
        PaintArrowhead(painter, center + QPointF(0, down * r.height() / 4), down * halfSize);

    DrawCaptionText(painter, r.adjusted(10, 0, 0, 0), AlignedLine(align), caption);
}

} // namespace kanvix
