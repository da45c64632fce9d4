#include "elements/text/LinkTrail.h"

#include "base/Globals.h"
#include "elements/Painters.h"
#include "elements/text/TextRows.h"

namespace kanvix {

LinkTrail::LinkTrail(KindId id) : ObjectFixed(id)
{
    font.setUnderline(true);
}

CaptionFormat LinkTrail::Format() const
{
    return {.editor = CaptionFormat::SingleLine, .onePara = true, .font = true};
}

void LinkTrail::AutoSize()
{
    const QSizeF text = TextSize(QFontMetricsF(font), Items().join(Separator()));
    Resize(text.width(), text.height());
}

QStringList LinkTrail::Items() const
{
    return Trail(BoundingRect(), kNoLimit).items;
}

QList<QRectF> LinkTrail::ItemAreas() const
{
    return Trail(BoundingRect(), kNoLimit, LinkedItems(caption, links)).rects;
}

ItemRow LinkTrail::Trail(const QRectF& r, qreal limit, qsizetype count) const
{
    const ItemSpacing spacing{.gap = QFontMetricsF(font).horizontalAdvance(Separator())};
    return SideBySide(font, caption, spacing, r, limit, count);
}

void LinkTrail::Draw(QPainter& painter, const QRectF& r) const
{
    const qreal baseline = RowBaseline(font, r);
    const auto drawText = [&](qreal x, const QString& text, bool isLink) {
        QFont style = font;
        style.setUnderline(isLink && UnderlinesLinks());
        painter.setFont(style);
        painter.setPen(isLink ? g_LinkColor : QColor(Qt::black));
        painter.drawText(QPointF(x, baseline), text);
    };

    const ItemRow trail = Trail(r, VisibleArea(painter).right() + kLinkMarkerSide);
    // Items that are not laid out lie beyond the view: the count need only tell that there are more.
    const qsizetype count = trail.items.size() + (trail.more ? 1 : 0);
    for (qsizetype i = 0; i < trail.rects.size(); ++i) {
        drawText(trail.rects[i].left(), trail.items[i], i != CurrentItem(count));
        PaintItemLinkMarker(painter, *this, i, {trail.rects[i].right() - kLinkMarkerSide, baseline});
        if (i + 1 < count)
            drawText(trail.rects[i].right(), Separator(), false);
    }
}

} // namespace kanvix
