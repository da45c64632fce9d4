#include "elements/containers/Table.h"

#include "base/Globals.h"
#include "elements/Painters.h"
#include "elements/Rows.h"

namespace kanvix {
namespace {

// The strip at the right that the scroll bar covers.
constexpr qreal kScrollbarRoom = 20;

/// Null for a cell that shows its text.
Picture CheckBoxOf(const QString& cell)
{
    static const Picture ticked(":/ObjectRes/check2");
    static const Picture empty(":/ObjectRes/uncheck2");
    return cell.endsWith(u"[x]") ? ticked : cell.endsWith(u"[]") ? empty : Picture();
}

} // namespace

Table::Table() : Element(KindId::Table)
{
    color1 = Qt::white;
    color2 = QColor(230, 230, 230);
    header = true;
    gridV = true;
    caption = " Last Name, First Name, Birth\\r Date, Phone\n"
              " Almqvist, Tove, 3/14/1951\\r 12:00:00 AM, [x]\n"
              " Brennan, Elio, 9/2/1958\\r 12:00:00 AM, []\n"
              " Castell, Ruth, , [x]\n"
              " Dahlberg, Ines, 11/23/1963\\r 12:00:00 AM, [x]\n"
              " Ekholm\\,, Mara, 5/8/1970\\r 12:00:00 AM, [x]\n"
              "{70L, 0, 30R, 0C}";
}

CaptionFormat Table::Format() const
{
    return {.editor = CaptionFormat::MultiLine, .font = true, .align = true};
}

void Table::Properties(Attributes& attributes)
{
    attributes("border", border);
    attributes("color1", color1);
    attributes("color2", color2);
    attributes("selectedIndex", selectedIndex);
    attributes("verticalScrollbar", verticalScrollbar);
    attributes("scrollbarPos", position);
    attributes("header", header);
    attributes("itemSpacing", itemSpacing);
    attributes("gridV", gridV);
    attributes("gridH", gridH);
}

QStringList Table::Items() const
{
    return ShowableRows(caption, LineHeight(QFontMetricsF(font)));
}

void Table::AutoSize()
{
    constexpr qreal kSparePerColumn = 20;

    const QFontMetricsF metrics(font);
    m_layout = TableLayout(caption, metrics);
    if (autoResize)
        Resize(m_layout.NaturalWidth() + kSparePerColumn * m_layout.ColumnCount() - 1, NaturalHeight());
}

qreal Table::RowHeight(qsizetype row, qreal lineHeight) const
{
    const qreal textHeight = lineHeight * qreal(m_layout.LineCount(row));
    return header && row == 0 ? textHeight : std::max(textHeight, qreal(itemSpacing));
}

qreal Table::NaturalHeight() const
{
    // The rows that are too far down to be seen were not measured, and are one line high.
    const qreal lineHeight = LineHeight(QFontMetricsF(font));
    const qsizetype measured = m_layout.MeasuredRowCount();
    qreal height = qreal(m_layout.RowCount() - measured) * RowHeight(m_layout.RowCount(), lineHeight);
    for (qsizetype row = 0; row < measured; ++row)
        height += RowHeight(row, lineHeight);
    return height;
}

void Table::Draw(QPainter& painter, const QRectF& r) const
{
    const qreal lineHeight = LineHeight(QFontMetricsF(font));
    painter.setClipRect(Grown(r, 1), Qt::IntersectClip);
    painter.setPen(ObjectPen());
    painter.setBrush(Qt::NoBrush);
    painter.fillRect(r, color1);
    DrawRows(painter, r, lineHeight);

    const QRectF visible = VisibleArea(painter);
    for (qsizetype column = 1; gridV && column < m_layout.ColumnCount(); ++column) {
        if (const qreal x = m_layout.ColumnLeft(column, r);
            x >= visible.left() - 1 && x <= visible.right() + 1)
            painter.drawLine(QLineF(x, r.top(), x, r.bottom()));
    }
    if (border)
        painter.drawRect(r);
    if (verticalScrollbar) {
        const bool hasHeader = header && m_layout.ColumnCount() > 0;
        const qreal headerHeight = hasHeader ? lineHeight * m_layout.LineCount(0) : 0;
        const QRectF track = r.adjusted(r.width() - kScrollbarRoom, headerHeight + 1, -1, -1);
        painter.fillRect(track, Qt::white);
        PaintScrollbar(painter, track.adjusted(3, 2, -2, -2), position, Qt::Vertical);
    }
}

void Table::DrawRows(QPainter& painter, const QRectF& r, qreal lineHeight) const
{
    const QRectF visible = Grown(VisibleArea(painter), 2); // A grid line lies inside its row's last 2 units.
    const qreal emptyHeight = std::max({qreal(itemSpacing), lineHeight, 1.0});
    const auto stripe = [&](qsizetype index) { return index % 2 == 1 ? color2 : QColor(); };

    qreal top = r.top();
    const auto place = [&](qreal height, const QColor& fill, QStringView line = {}) {
        if (top + height > visible.top())
            PaintRow(painter, line, {r.left(), top, r.width(), height}, fill);
        top += height;
    };

    // The caption's lines are read as far as they show, which is also right for a layout older than them.
    LineWalk lines(caption);
    qsizetype i = 0;
    for (; lines.Reaches(i) && top < visible.bottom(); ++i) {
        const QStringView line = lines.At(i);
        const QColor fill = selectedIndex == i + 1 ? g_SelectionColor : stripe(i);
        if (!lines.Reaches(i + 1) && TableLayout::IsColumnRule(line))
            place(emptyHeight, {});
        else
            place(RowHeight(i, lineHeight), header && i == 0 ? QColor(Qt::gray) : fill, line);
    }

    const auto hidden = qsizetype(std::max(visible.top() - top, 0.0) / emptyHeight);
    top += hidden * emptyHeight;
    for (i += hidden; top < std::min(visible.bottom(), r.bottom()); ++i)
        place(emptyHeight, stripe(i));
}

void Table::PaintRow(QPainter& painter, QStringView line, const QRectF& row, const QColor& fill) const
{
    // Cut here as well as by the clip, which an exported SVG file does not keep.
    if (fill.isValid())
        painter.fillRect(row & Bounded(Rect()), fill);

    // A cell's text reaches no further beyond its column than the column's natural width.
    const QRectF visible = VisibleArea(painter);
    const auto reach = [&](qsizetype column) {
        const qreal left = m_layout.ColumnLeft(column, row);
        const qreal right = m_layout.ColumnLeft(column + 1, row);
        const qreal overhang = m_layout.ColumnWidth(column) + TableLayout::kPadding;
        return std::pair(std::min(left, right) - overhang, std::max(left, right) + overhang);
    };
    // Only the cells up to the last one in sight are read, all of them when the layout's last column shows.
    qsizetype count = 0;
    for (qsizetype column = 0; column < m_layout.ColumnCount(); ++column) {
        if (reach(column).first <= visible.right())
            count = column + 1;
    }
    if (count == m_layout.ColumnCount())
        count = line.size() + 1;
    const QStringList cells = TableLayout::Cells(line, count);
    for (qsizetype column = 0; column < cells.size(); ++column) {
        if (column >= m_layout.ColumnCount() || reach(column).second >= visible.left())
            PaintCell(painter, cells[column], column, row);
    }
    if (gridH)
        painter.drawLine(QLineF(row.bottomLeft(), row.bottomRight()).translated(0, -1));
}

void Table::PaintCell(QPainter& painter, const QString& text, qsizetype column, const QRectF& row) const
{
    const int alignment = m_layout.ColumnAlignment(column, AlignFlags(align) & 0xff);
    QRectF cell = row;
    cell.setLeft(m_layout.ColumnLeft(column, row));
    cell.setRight(m_layout.ColumnLeft(column + 1, row));
    if (verticalScrollbar && alignment == Qt::AlignRight && column == m_layout.ColumnCount() - 1)
        cell.adjust(0, 0, -kScrollbarRoom, 0);

    const Picture checkBox = CheckBoxOf(text);
    if (checkBox.IsNull())
        return DrawCaptionText(painter, cell.adjusted(2, 0, -2, 0),
                               alignment | int(Qt::AlignVCenter) | Qt::TextDontClip, text);

    QRectF box(QPointF(), checkBox.Size());
    box.moveCenter(cell.center());
    if (alignment == Qt::AlignRight)
        box.moveRight(cell.right());
    else if (alignment != Qt::AlignHCenter)
        box.moveLeft(cell.left());
    checkBox.Draw(painter, box);
}

} // namespace kanvix
