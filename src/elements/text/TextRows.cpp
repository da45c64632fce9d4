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

QStringList LineBeginnings(QStringView text, qsizetype count)
{
    QStringList lines;
    for (qsizetype start = 0; lines.size() < count;) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = text.size();
        lines.append(text.sliced(start, std::min(end - start, kMeasuredText)).toString());
        if (end == text.size())
            break;
        start = end + 1;
    }
    return lines;
}

QString CommaItems::Next()
{
    // A comma separates unless a backslash escapes it or it would start its item.
    qsizetype end = m_text.size();
    for (qsizetype from = m_start + 1; from < m_text.size();) {
        const qsizetype comma = m_text.indexOf(u',', from);
        if (comma < 0)
            break;
        if (m_text[comma - 1] != u'\\') {
            end = comma;
            break;
        }
        from = comma + 1;
    }
    QString item = m_text.sliced(m_start, std::min(end - m_start, kMeasuredText)).toString();
    m_start = end + 1;
    return item.replace(QLatin1String("\\,"), QLatin1String(","));
}

ItemRow SideBySide(const QFont& font, QStringView caption, const ItemSpacing& spacing, const QRectF& r,
                   qreal limit, qsizetype count)
{
    const QFontMetricsF metrics(font);
    if (caption.size() > kLongText)
        limit = std::min(limit, r.left() + kMaxCoordinate);
    ItemRow row;
    CommaItems reader(caption);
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
