#include "elements/controls/SliderPainters.h"

#include "elements/Painters.h"
#include "elements/controls/Frames.h"
#include "model/Geometry.h"

namespace kanvix {
namespace {

// Draws a groove from the origin to the right, and returns the point of the position on it.
QPointF DrawGroove(QPainter& painter, qreal length, float position)
{
    painter.fillRect(QRectF(0, -2, length, 4), Qt::white);
    painter.drawLine(QLineF(0, 0, length, 0));
    return {std::clamp(length * position, -kMaxCoordinate, kMaxCoordinate), 0};
}

} // namespace

void PaintSlider(QPainter& painter, const QRectF& r, float position, Qt::Orientation orientation,
                 bool enabled)
{
    const bool vertical = orientation == Qt::Vertical;
    if (vertical) {
        painter.translate(r.center().x(), r.top());
        painter.rotate(90);
    } else {
        painter.translate(r.left(), r.center().y());
    }
    painter.setPen(FramePen(enabled ? State::Normal : State::Disabled));
    PaintArrowhead(painter, DrawGroove(painter, vertical ? r.height() : r.width(), position), -3);
}

void PaintVolumeSlider(QPainter& painter, const QRectF& r, float position)
{
    static const Picture speaker(":/ObjectResSvg/sound");
    constexpr qreal kSpeakerSide = 16;

    painter.save();
    painter.translate(r.left() + kSpeakerSide, r.center().y());
    painter.setPen(ObjectPen());
    painter.setBrush(Qt::white);
    const QPointF knob = DrawGroove(painter, r.width() - kSpeakerSide, position);
    painter.drawEllipse(knob, 5, 5);
    painter.drawEllipse(knob, 1, 1);
    painter.restore();
    speaker.Draw(painter, QRectF(r.left(), r.top(), kSpeakerSide, kSpeakerSide));
}

} // namespace kanvix
