#include "elements/text/TextRows.h"

#include "model/Caption.h"

#include <QFontMetricsF>

namespace kanvix {

qreal WidestText(const QFont& font, const QStringList& texts)
{
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, TextWidth(metrics, text));
    return widest;
}

QList<QRectF> SideBySide(const QFont& font, const QStringList& texts, const QRectF& r, qreal gap, qreal limit)
{
    const QFontMetricsF metrics(font);
    QList<QRectF> rects;
    qreal x = r.left();
    for (const QString& text : texts) {
        if (x > limit)
            break;
        rects.append({x, r.top(), TextWidth(metrics, text), r.height()});
        x = rects.last().right() + gap;
    }
    return rects;
}

qreal RowBaseline(const QFont& font, const QRectF& r)
{
    return r.center().y() + QFontMetricsF(font).ascent() / 4;
}

} // namespace kanvix
