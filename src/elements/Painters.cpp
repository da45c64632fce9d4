#include "elements/Painters.h"

#include "base/Globals.h"
#include "elements/Rows.h"
#include "elements/text/TextRows.h"
#include "model/Geometry.h"

namespace kanvix {
namespace {

constexpr QSizeF kMarkerSize(kLinkMarkerSide, kLinkMarkerSide);

void DrawMarker(QPainter& painter, const QPointF& topLeft)
{
    static const Picture marker(":/ObjectResSvg/link");
    marker.Draw(painter, QRectF(topLeft, kMarkerSize));
}

} // namespace

const QPen& ObjectPen()
{
    static const QPen pen = ObjectPen(Qt::black);
    return pen;
}

QPen ObjectPen(const QColor& color, qreal width)
{
    return {color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

QSizeF CaptionSize(const QFont& font, const QString& caption)
{
    return TextSize(QFontMetricsF(font), caption.isEmpty() ? " " : caption);
}

void PaintLinkMarker(QPainter& painter, const LinkTo& linkTo, const QRectF& r, MarkerClip clip)
{
    if (!g_ShowLinks || linkTo.links.isEmpty())
        return;
    const QPointF topLeft = r.bottomRight() - QPointF(10, 10);
    painter.save();
    if (clip == MarkerClip::Whole)
        painter.setClipRect(QRectF(topLeft, kMarkerSize));
    DrawMarker(painter, topLeft);
    painter.restore();
}

void PaintItemLinkMarker(QPainter& painter, const LinkTo& linkTo, qsizetype item, const QPointF& topLeft)
{
    if (g_ShowLinks && linkTo.links.value(item) != 0)
        DrawMarker(painter, topLeft);
}

QSizeF LinesSize(const QFont& font, const QString& text)
{
    const qreal lineHeight = LineHeight(QFontMetricsF(font));
    return {WidestRow(font, text, lineHeight), lineHeight * qreal(LineCount(text))};
}

QColor WithOpacity(QColor color, float opacity)
{
    color.setAlphaF(std::clamp(opacity, 0.0f, 1.0f));
    return color;
}

void PaintIconAndCaption(QPainter& painter, const A_Icon& icon, const QRectF& r, const QString& caption,
                         int textFlags)
{
    constexpr qreal kGap = 4;

    if (!icon.HasIcon())
        return DrawCaptionText(painter, r, textFlags | Qt::AlignCenter, caption);

    QRectF square(0, 0, icon.IconSide(), icon.IconSide());
    square.moveCenter(r.center());
    if (!caption.isEmpty())
        square.translate(-LinesSize(painter.font(), caption).width() / 2 - kGap, 0);
    square.moveLeft(std::max(square.left(), r.left()));
    icon.DrawIcon(painter, square, painter.pen().color());

    QRectF text = r;
    text.setLeft(square.right() + kGap);
    DrawCaptionText(painter, text, textFlags | Qt::AlignLeft | Qt::AlignVCenter, caption);
}

void PaintCaptionPill(QPainter& painter, const QRectF& r, const QString& caption)
{
    constexpr qreal kRadius = 10;
    // Keeps the round ends clear of the letters, and still fits into the paint margin.
    constexpr qreal kPadding = 4;
    if (caption.isEmpty() || r.width() <= 0)
        return;

    const QFontMetricsF metrics(painter.font());
    const qreal height = std::max<qreal>(LineHeight(metrics) - 8, metrics.height() + 2);
    const QRectF line(r.left(), r.center().y() - height / 2, r.width(), height);
    const qreal inset = std::max((r.width() - TextWidth(metrics, caption)) / 2, 0.0) - kPadding;

    painter.setPen(QPen(Qt::gray, 0));
    painter.setBrush(QColor(255, 255, 255, 200));
    painter.drawRoundedRect(line.adjusted(inset, 0, -inset, 0), kRadius, kRadius);
    painter.setPen(ObjectPen());
    DrawCaptionText(painter, line, kTextCentered, caption);
}

void PaintScrollbar(QPainter& painter, const QRectF& r, float position, Qt::Orientation orientation)
{
    constexpr qreal kEnd = 14;
    constexpr qreal kThumb = 24;

    // The vertical bar is the horizontal one with the axes exchanged.
    const bool vertical = orientation == Qt::Vertical;
    const QSizeF size = vertical ? r.size().transposed() : r.size();
    const qreal length = size.width();
    const qreal middle = size.height() / 2;
    painter.save();
    painter.translate(r.topLeft());
    if (vertical)
        painter.setTransform(QTransform(0, 1, 1, 0, 0, 0), true);

    painter.setPen(ObjectPen());
    painter.fillRect(QRectF(QPointF(), size), Qt::white);
    const qreal thumb = kEnd + (length - 2 * kEnd - kThumb) * position;
    painter.fillRect(Bounded({thumb, 2, kThumb, size.height() - 4}), Qt::black);
    painter.setBrush(Qt::black);
    for (const auto& [edge, inward] : {std::pair(0.0, 1), std::pair(length, -1)}) {
        painter.drawLine(QLineF(edge + 12 * inward, 0, edge + 12 * inward, size.height()));
        const QPointF arrow[] = {
            {edge + 3 * inward, middle}, {edge + 9 * inward, middle - 3}, {edge + 9 * inward, middle + 3}};
        painter.drawPolygon(arrow, std::size(arrow));
    }
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(QPointF(), size));
    painter.restore();
}

void PaintSwitch(QPainter& painter, const QRectF& r, bool off)
{
    constexpr qreal kRadius = 5;
    constexpr qreal kKnob = 24;

    painter.save();
    painter.setBrush(off ? QColor(Qt::lightGray) : QColor(55, 114, 184));
    painter.drawRoundedRect(r, kRadius, kRadius);
    painter.setBrush(Qt::white);
    painter.setPen(QPen(Qt::black, 0));
    const qreal knobLeft = off ? r.left() + 1 : r.right() - kKnob;
    painter.drawRoundedRect(QRectF(knobLeft, r.top() + 1, kKnob - 1, r.height() - 2), kRadius, kRadius);
    painter.setPen(off ? Qt::darkGray : Qt::white);
    painter.drawText(off ? r.adjusted(kKnob, 0, 0, 0) : r.adjusted(0, 0, -kKnob, 0), kTextCentered,
                     off ? "OFF" : "ON");
    painter.restore();
}

void PaintSearchField(QPainter& painter, const QRectF& r)
{
    const QPointF lens(r.left() + 9, r.center().y() - 1);
    painter.save();
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(r, 15, 15);
    painter.drawLine(lens, lens + QPointF(8, 8));
    painter.drawEllipse(lens, 5, 5);
    painter.restore();
}

} // namespace kanvix
