#include "elements/containers/Accordion.h"

#include "base/Globals.h"
#include "elements/Painters.h"
#include "elements/Rows.h"
#include "elements/containers/Panel.h"
#include "elements/text/TextRows.h"

namespace kanvix {
namespace {

bool IsChild(const QString& line)
{
    return line.startsWith('-');
}

// The header of the section that a line belongs to, or -1.
qsizetype HeaderOf(const QStringList& lines, qsizetype line)
{
    if (line < 0 || line >= lines.size())
        return -1;
    while (line >= 0 && IsChild(lines[line]))
        --line;
    return line;
}

QRectF TextBox(const QRectF& row)
{
    return row.adjusted(16, 0, -2, 0);
}

} // namespace

Accordion::Accordion() : Element(KindId::Accordion)
{
    caption = "Item 1\nItem 2\nItem 3\n- Child Item 3-1\n- Child Item 3-2\n- Child Item 3-3\nItem 4";
    selectedIndex = 1;
}

CaptionFormat Accordion::Format() const
{
    return {.editor = CaptionFormat::MultiLine};
}

void Accordion::Properties(Attributes& attributes)
{
    attributes("selectedIndex", selectedIndex);
    attributes("verticalScrollbar", verticalScrollbar);
    attributes("scrollbarPos", position);
    attributes.Links(*this);
}

QStringList Accordion::Items() const
{
    return ShowableRows(caption, LineHeight(QFontMetricsF(font)));
}

QList<QRectF> Accordion::ItemAreas() const
{
    return Arrange(BoundingRect(), Items()).rows;
}

Accordion::Layout Accordion::Arrange(const QRectF& r, const QStringList& lines) const
{
    const qreal rowHeight = LineHeight(QFontMetricsF(font));
    // The lines are the first of the caption's; those below them are too far down to be seen and count as
    // headers.
    const qsizetype headerCount = LineCount(caption) - std::ranges::count_if(lines, IsChild);
    Layout layout;
    layout.rows.resize(lines.size());
    layout.open = HeaderOf(lines, selectedIndex - 1);

    QRectF row(r.x(), r.y(), r.width(), rowHeight);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (IsChild(lines[i]))
            continue;
        layout.rows[i] = row;
        row.translate(0, rowHeight);
        if (i != layout.open)
            continue;
        // The open section takes all the room that the headers leave, however many children it has, of the
        // whole height, of which r may be only the part that can be painted.
        layout.section = {row.x(), row.y(), row.width(),
                          Rect().normalized().height() - headerCount * rowHeight};
        for (qsizetype child = i + 1; child < lines.size() && IsChild(lines[child]); ++child) {
            layout.rows[child] = row;
            row.translate(0, rowHeight);
        }
        row.moveTop(layout.section.bottom());
    }
    return layout;
}

void Accordion::AutoSize()
{
    if (!autoResize)
        return;
    Resize(WidestRow(font, caption, LineHeight(QFontMetricsF(font))) + 30,
           LineHeight(QFontMetricsF(font)) * qreal(LineCount(caption)) + 40);
}

void Accordion::Draw(QPainter& painter, const QRectF& r) const
{
    painter.setPen(ObjectPen());
    PaintPanel(painter, r, Qt::white);

    QStringList lines;
    LineWalk walk(caption);
    for (qsizetype i = 0, count = ShowableRowCount(caption, LineHeight(QFontMetricsF(font))); i < count; ++i)
        lines.append(ShownRow(painter, walk.At(i), r.left()));
    const Layout layout = Arrange(r, lines);
    for (const qsizetype i : VisibleItems(painter, layout.rows)) {
        if (IsChild(lines[i]))
            DrawChild(painter, layout.rows[i], lines[i].sliced(1), i + 1 == selectedIndex);
        else
            DrawHeader(painter, layout.rows[i], lines[i], i == layout.open);
        PaintRowLinkMarker(painter, *this, i, layout.rows[i]);
    }

    if (layout.open < 0)
        return;
    painter.drawLine(layout.section.bottomLeft(), layout.section.bottomRight());
    if (verticalScrollbar)
        PaintPanelScrollbar(painter, layout.section, position);
}

void Accordion::DrawHeader(QPainter& painter, const QRectF& row, const QString& text, bool open) const
{
    if (open)
        painter.fillRect(Grown(row, -1), g_SelectionColor);
    DrawCaptionText(painter, TextBox(row), AlignedLine(align), text);
    painter.drawLine(row.bottomLeft(), row.bottomRight());
}

void Accordion::DrawChild(QPainter& painter, const QRectF& row, const QString& text, bool selected) const
{
    constexpr float kHighlightOpacity = 200 / 255.0f;
    const QRectF box = TextBox(row).adjusted(0, 1, 0, -1);
    if (selected)
        painter.fillRect(box, WithOpacity(g_SelectionColor, kHighlightOpacity));
    DrawCaptionText(painter, box, AlignedLine(align), text);
}

} // namespace kanvix
