#include "elements/graphics/Arrow.h"

#include "base/Globals.h"
#include "elements/Painters.h"

#include <QPainterPath>

namespace kanvix {
namespace {

struct Connection
{
    /// From the top-left corner to the bottom-right one.
    QPainterPath path;
    /// Points that the heads at these corners point away from.
    QPointF behindTopLeft;
    QPointF behindBottomRight;
};

// The rectangle whose corners the line joins. That of a narrow or flat element collapses onto its middle.
QRectF SpanOf(const QRectF& r)
{
    constexpr qreal kInset = 5;
    constexpr qreal kThin = 15;
    const qreal dx = r.width() <= kThin ? r.width() / 2 : kInset;
    const qreal dy = r.height() <= kThin ? r.height() / 2 : kInset;
    return {r.x() + dx, r.y() + dy, r.width() - 2 * dx, r.height() - 2 * dy};
}

Connection SquareConnection(const QRectF& span, int course)
{
    constexpr QPointF kRight(1, 0);
    constexpr QPointF kDown(0, 1);

    QPainterPath path(span.topLeft());
    if (course == Arrow::Straight) {
        path.lineTo(span.center().x(), span.top());
        path.lineTo(span.center().x(), span.bottom());
    } else {
        path.lineTo(course == Arrow::BentTopRight ? span.topRight() : span.bottomLeft());
    }
    path.lineTo(span.bottomRight());
    return {path, span.topLeft() + (course == Arrow::BentBottomLeft ? kDown : kRight),
            span.bottomRight() - (course == Arrow::BentTopRight ? kDown : kRight)};
}

Connection SmoothConnection(const QRectF& span, int course)
{
    // A head follows the chord over this part of the line, which suits a curve better than its tangent.
    constexpr qreal kChord = 0.15;

    QPainterPath path(span.topLeft());
    if (course == Arrow::BentBottomLeft)
        path.arcTo(span.adjusted(0, -span.height(), span.width(), 0), 180, 90);
    else if (course == Arrow::BentTopRight)
        path.arcTo(span.adjusted(-span.width(), 0, 0, span.height()), 90, -90);
    else
        path.lineTo(span.bottomRight());
    return {path, path.pointAtPercent(kChord), path.pointAtPercent(1 - kChord)};
}

void DrawHead(QPainter& painter, const QPointF& tip, const QPointF& behind, qreal length)
{
    constexpr qreal kWingAngle = 30;
    const qreal back = QLineF(tip, behind).angle();
    const QPointF head[] = {tip, tip + QLineF::fromPolar(length, back + kWingAngle).p2(),
                            tip + QLineF::fromPolar(length, back - kWingAngle).p2()};
    painter.drawPolygon(head, std::size(head));
}

} // namespace

Arrow::Arrow() : Element(KindId::Arrow)
{
    penWidth = 5;
}

CaptionFormat Arrow::Format() const
{
    return {.editor = CaptionFormat::SingleLine, .onePara = true};
}

void Arrow::Properties(Attributes& attributes)
{
    attributes("color1", color1);
    attributes("opacity", opacity);
    attributes("penWidth", penWidth);
    attributes("square", square);
    attributes("TRtoBL", TRtoBL);
    attributes("value", value);
    attributes("showStartCap", showStartCap);
    attributes("showEndCap", showEndCap);
}

void Arrow::Draw(QPainter& painter, const QRectF& r) const
{
    if (!g_MarkupVisible)
        return;
    const QRectF span = SpanOf(r);
    painter.setOpacity(opacity);

    const QTransform unmirrored = painter.transform();
    if (TRtoBL) {
        painter.translate(r.left() + r.right(), 0);
        painter.scale(-1, 1);
    }
    DrawConnection(painter, span);
    painter.setTransform(unmirrored);

    PaintCaptionPill(painter, span, caption);
}

void Arrow::DrawConnection(QPainter& painter, const QRectF& span) const
{
    const int course = span.isEmpty() ? qint8(Straight) : value;
    if (course < BentBottomLeft || course > BentTopRight)
        return;
    const Connection connection = square ? SquareConnection(span, course) : SmoothConnection(span, course);
    painter.setPen(ObjectPen(color1, std::max<int>(penWidth, 0)));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(connection.path);

    if (span.isNull()) // A line without length has no direction for its heads.
        return;
    const qreal headLength = penWidth + 4;
    painter.setBrush(color1);
    if (showStartCap)
        DrawHead(painter, span.bottomRight(), connection.behindBottomRight, headLength);
    if (showEndCap)
        DrawHead(painter, span.topLeft(), connection.behindTopLeft, headLength);
}

} // namespace kanvix
