#include "elements/graphics/ToolTip.h"

#include "elements/Painters.h"

#include <QPainterPath>

namespace kanvix {
namespace {

constexpr qreal kPointerHeight = 16;
constexpr qreal kPadding = 5;

QPainterPath Balloon(const QRectF& body, const QPolygonF& pointer)
{
    QPainterPath bodyPath;
    bodyPath.addRoundedRect(body, 10, 10);
    QPainterPath pointerPath;
    pointerPath.addPolygon(pointer);
    pointerPath.closeSubpath();

    // Uniting turns curves into lines. Done on an enlargement, they are too short to show at any zoom.
    const QTransform enlarge = QTransform::fromScale(16, 16);
    return enlarge.inverted().map(enlarge.map(bodyPath).united(enlarge.map(pointerPath)));
}

} // namespace

ToolTip::ToolTip() : Element(KindId::ToolTip)
{
    color1 = Qt::white;
    caption = "ToolTip Text...";
    align = Qt::AlignHCenter;
}

CaptionFormat ToolTip::Format() const
{
    return {.editor = CaptionFormat::MultiLine, .font = true, .align = true, .alignV = true};
}

void ToolTip::Properties(Attributes& attributes)
{
    attributes.IfPresent("color1", color1);
    attributes.IfPresent("color2", color2);
    attributes("orientation", orientation);
}

void ToolTip::AutoSize()
{
    if (!autoResize)
        return;
    const QSizeF text = LinesSize(font, caption);
    Resize(text.width() + 20, text.height() + kPointerHeight + kPadding);
}

void ToolTip::Draw(QPainter& painter, const QRectF& r) const
{
    if (orientation < TopLeft || orientation > BottomRight)
        return;
    const bool top = orientation == TopLeft || orientation == TopRight;
    const bool left = orientation == TopLeft || orientation == BottomLeft;
    const QRectF body = top ? r.adjusted(0, kPointerHeight, 0, 0) : r.adjusted(0, 0, 0, -kPointerHeight);

    // The pointer's base reaches into the body, so that one outline runs around both.
    const qreal base = std::min(10.0, r.width() / 20);
    const QPointF tip(left ? r.left() + 4 + base : r.right() - 4 - base, top ? r.top() : r.bottom());
    const QPointF foot(tip.x(), top ? body.top() + 1 : body.bottom() - 1);

    painter.setPen(ObjectPen(color2));
    painter.setBrush(color1);
    painter.drawPath(Balloon(body, {foot, tip, foot + QPointF(left ? base : -base, 0)}));
    DrawCaptionText(painter, Grown(body, -kPadding), AlignFlags(align | alignV) | Qt::TextWordWrap, caption);
}

} // namespace kanvix
