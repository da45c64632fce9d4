#include "elements/Rows.h"

#include "base/Globals.h"
#include "elements/Painters.h"
#include "model/Caption.h"
#include "model/Geometry.h"

namespace kanvix {

bool RowMarker::TakeFrom(QString& line) const
{
    if (!line.startsWith(prefix) || !line.endsWith(suffix))
        return false;
    line.remove(0, prefix.size()).chop(suffix.size());
    return true;
}

qsizetype LineBreakCount(QStringView text)
{
    // Looking for the backslash alone is much faster in a long text.
    qsizetype count = 0;
    for (qsizetype at = text.indexOf(u'\\'); at >= 0; at = text.indexOf(u'\\', at + 1))
        count += text.sliced(at).startsWith(kLineBreak);
    return count;
}

qsizetype ShowableRowCount(QStringView caption, qreal rowHeight)
{
    return caption.size() <= kLongText ? LineCount(caption)
                                       : LineWalk(caption).Lines(ShowableLines(rowHeight));
}

QStringList ShowableRows(QStringView caption, qreal rowHeight)
{
    return FirstLines(caption, ShowableRowCount(caption, rowHeight));
}

bool LineWalk::Reaches(qsizetype index)
{
    for (; m_index < index && m_start <= m_text.size(); ++m_index) {
        const qsizetype end = m_text.indexOf(u'\n', m_start);
        m_start = end < 0 ? m_text.size() + 1 : end + 1;
    }
    return m_start <= m_text.size();
}

QuickWidth::QuickWidth(const QFontMetricsF& metrics) : m_metrics(metrics)
{
    for (char16_t c = 0; c < m_advances.size(); ++c)
        m_advances[c] = metrics.horizontalAdvance(QChar(c));
}

qreal QuickWidth::operator()(QStringView line) const
{
    qreal width = 0;
    for (const QChar c : line) {
        if (c.unicode() >= m_advances.size())
            return TextWidth(m_metrics, line);
        width += m_advances[c.unicode()];
        if (width > kMaxCoordinate)
            break;
    }
    return width;
}

qreal WidestRow(const QFont& font, QStringView caption, qreal rowHeight)
{
    const QFontMetricsF metrics(font);
    const qsizetype count = ShowableRowCount(caption, rowHeight);
    LineWalk lines(caption);
    qreal widest = 0;
    if (caption.size() <= kLongText) {
        for (qsizetype i = 0; i < count; ++i)
            widest = std::max(widest, TextWidth(metrics, lines.At(i)));
        return widest;
    }
    // Measuring each line as Qt does would take seconds.
    const QuickWidth quickWidth(metrics);
    QStringView widestLine;
    for (qsizetype i = 0; i < count; ++i) {
        const QStringView line = lines.At(i);
        if (const qreal width = quickWidth(line); width > widest) {
            widest = width;
            widestLine = line;
        }
    }
    return std::max(widest, TextWidth(metrics, widestLine));
}

QString ShownRow(const QPainter& painter, QStringView line, qreal left)
{
    constexpr qsizetype kMarkerEnd = 3;
    if (line.size() <= kLongText)
        return line.toString();
    const qreal width = std::max<qreal>(0, VisibleArea(painter).right() - left);
    const QStringView shown = ShownLine(line, QFontMetricsF(painter.font()), width);
    return shown.size() + kMarkerEnd >= line.size() ? line.toString()
                                                    : shown.toString() + line.last(kMarkerEnd).toString();
}

QStringView LineWalk::At(qsizetype index)
{
    if (!Reaches(index))
        return {};
    const qsizetype end = m_text.indexOf(u'\n', m_start);
    return m_text.sliced(m_start, (end < 0 ? m_text.size() : end) - m_start);
}

QList<QRectF> StackRows(const QRectF& r, qreal rowHeight, qsizetype count)
{
    QList<QRectF> rows;
    rows.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        rows.append({r.x(), r.y() + i * rowHeight, r.width(), rowHeight});
    return rows;
}

QList<qsizetype> VisibleItems(const QPainter& painter, const QList<QRectF>& areas)
{
    // Pictures, marks and slanted edges reach beyond their item.
    constexpr qreal kOverhang = 16;
    const QRectF visible = VisibleArea(painter);
    QList<qsizetype> items;
    for (qsizetype i = 0; i < areas.size(); ++i) {
        if (!areas[i].isNull() && Grown(areas[i].normalized(), kOverhang).intersects(visible))
            items.append(i);
    }
    return items;
}

void PaintRowHighlight(QPainter& painter, const QRectF& row)
{
    painter.fillRect(Grown(row, -2), g_SelectionColor);
}

void PaintRowLinkMarker(QPainter& painter, const LinkTo& linkTo, qsizetype item, const QRectF& row)
{
    PaintItemLinkMarker(painter, linkTo, item, {row.right() - 10, row.center().y() - 8});
}

void PaintButtonLinkMarker(QPainter& painter, const LinkTo& linkTo, qsizetype item, const QRectF& button)
{
    PaintItemLinkMarker(painter, linkTo, item, button.bottomRight() - QPointF(16, 10));
}

} // namespace kanvix
