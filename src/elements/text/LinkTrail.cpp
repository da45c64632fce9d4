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
    return SplitUnescapedCommas(caption);
}

QList<QRectF> LinkTrail::ItemAreas() const
{
    return ItemRects(Items(), BoundingRect(), kNoLimit);
}

QList<QRectF> LinkTrail::ItemRects(const QStringList& items, const QRectF& r, qreal limit) const
{
    return SideBySide(font, items, r, QFontMetricsF(font).horizontalAdvance(Separator()), limit);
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

    const QStringList items = Items();
    const QList<QRectF> rects = ItemRects(items, r, VisibleArea(painter).right() + kLinkMarkerSide);
    for (qsizetype i = 0; i < rects.size(); ++i) {
        drawText(rects[i].left(), items[i], i != CurrentItem(items.size()));
        PaintItemLinkMarker(painter, *this, i, {rects[i].right() - kLinkMarkerSide, baseline});
        if (i + 1 < items.size())
            drawText(rects[i].right(), Separator(), false);
    }
}

} // namespace kanvix
