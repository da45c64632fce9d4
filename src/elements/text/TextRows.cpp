#include "elements/text/TextRows.h"

#include "model/Caption.h"
#include "model/Geometry.h"

#include <QFontMetricsF>

namespace kanvix {

qreal WidestText(const QFont& font, const QStringList& texts)
{
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    qsizetype measured = 0;
    for (const QString& text : texts) {
        if (measured > kMeasuredText)
            break;
        widest = std::max(widest, TextWidth(metrics, text));
        measured += text.size();
    }
    return widest;
}

ItemRow SideBySide(const QFont& font, QStringView caption, const ItemSpacing& spacing, const QRectF& r,
                   qreal limit, qsizetype count)
{
    const QFontMetricsF metrics(font);
    if (caption.size() > kLongText)
        limit = std::min(limit, r.left() + kMaxCoordinate);
    ItemRow row;
    CommaItems reader(caption, kMeasuredText);
    for (qreal x = r.left(); !reader.AtEnd(); x = row.rects.last().right() + spacing.gap) {
        if (x > limit || row.items.size() == count) {
            row.more = true;
            break;
        }
        row.items.append(reader.Next());
        const QString text = spacing.prefix + row.items.last() + spacing.suffix;
        row.rects.append({x, r.top(), TextWidth(metrics, text) + spacing.padding, r.height()});
    }
    return row;
}

qsizetype LinkedItems(QStringView caption, const QList<int>& links)
{
    return caption.size() <= kLongText ? kAllItems : links.size();
}

qreal RowBaseline(const QFont& font, const QRectF& r)
{
    return r.center().y() + QFontMetricsF(font).ascent() / 4;
}

} // namespace kanvix
