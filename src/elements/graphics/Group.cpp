#include "elements/graphics/Group.h"

#include "elements/Painters.h"
#include "elements/controls/Frames.h"

namespace kanvix {

Group::Group() : Element(KindId::GroupBox)
{
    color1 = Qt::white;
    caption = "Group Title";
}

CaptionFormat Group::Format() const
{
    return {.editor = CaptionFormat::SingleLine, .onePara = true};
}

void Group::Properties(Attributes& attributes)
{
    attributes("color1", color1);
    attributes("opacity", opacity);
}

void Group::Draw(QPainter& painter, const QRectF& r) const
{
    constexpr qreal kBorderTop = 12;
    constexpr qreal kTitleLeft = 20;
    constexpr qreal kTitleMargin = 10;

    const QRectF box = r.adjusted(0, kBorderTop, 0, 0);
    PaintField(painter, box, State::Normal, Qt::black, color1, opacity);

    const QRectF title = r.adjusted(kTitleLeft, 0, 0, 0);
    // The gap need reach no further than can be seen.
    const QFontMetricsF metrics(font);
    const QStringView shown = ShownLine(caption, metrics, VisibleArea(painter).right() - title.left());
    const qreal titleEnd = title.left() + TextWidth(metrics, shown);
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawLine(QLineF(title.left() - kTitleMargin, box.top(), titleEnd + kTitleMargin, box.top()));
    painter.setPen(ObjectPen());
    DrawCaptionText(painter, title, int(Qt::AlignLeft | Qt::AlignTop) | Qt::TextSingleLine, caption);
}

} // namespace kanvix
