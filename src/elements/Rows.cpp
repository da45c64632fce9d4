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

qsizetype ShowableRowCount(QStringView caption, qreal rowHeight)
{
    const qsizetype count = LineCount(caption);
    return caption.size() <= kLongText ? count : std::min(count, ShowableLines(rowHeight));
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

qreal WidestRow(const QFont& font, QStringView caption, qreal rowHeight)
{
    const QFontMetricsF metrics(font);
    LineWalk lines(caption);
    qreal widest = 0;
    for (qsizetype i = 0, count = ShowableRowCount(caption, rowHeight); i < count; ++i)
        widest = std::max(widest, TextWidth(metrics, lines.At(i)));
    return widest;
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
