#include "elements/controls/List.h"

#include "base/Globals.h"
#include "elements/Painters.h"
#include "elements/Rows.h"
#include "elements/containers/Panel.h"
#include "elements/text/TextRows.h"

namespace kanvix {
namespace {

constexpr qreal kHeaderHeight = 24;
constexpr qreal kScrollbarColumn = 20;

} // namespace

List::List() : Element(KindId::List)
{
    color1 = Qt::white;
    color2 = Qt::white;
    caption = "List Item 1\nList Item 2\nList Item 3";
}

CaptionFormat List::Format() const
{
    return {.editor = CaptionFormat::MultiLine, .font = true};
}

void List::Properties(Attributes& attributes)
{
    attributes("border", border);
    attributes("color1", color1);
    attributes("color2", color2);
    attributes("selectedIndex", selectedIndex);
    attributes("verticalScrollbar", verticalScrollbar);
    attributes("scrollbarPos", position);
    attributes.Links(*this);
    attributes("header", header);
    attributes("itemSpacing", itemSpacing);
}

void List::AutoSize()
{
    if (!autoResize)
        return;
    Resize(WidestRow(font, caption, itemSpacing) + 40, qreal(LineCount(caption) * itemSpacing));
}

QStringList List::Items() const
{
    return ShowableRows(caption, itemSpacing);
}

QList<QRectF> List::ItemAreas() const
{
    const QRectF r = BoundingRect();
    QList<QRectF> areas(ShowableRowCount(caption, itemSpacing));
    for (qsizetype row = 0; row < areas.size(); ++row)
        areas[row] = RowRect(r, row).adjusted(0, 0, -1, 0) & r;
    return areas;
}

QRectF List::RowRect(const QRectF& r, qsizetype row) const
{
    const qreal first = header ? kHeaderHeight : itemSpacing;
    const qreal top = row == 0 ? 0 : first + qreal((row - 1) * itemSpacing);
    return {r.left() + 1, r.top() + 1 + top, r.width() - 1, row == 0 ? first : itemSpacing};
}

void List::Draw(QPainter& painter, const QRectF& r) const
{
    painter.setClipRect(Grown(r, 1), Qt::IntersectClip);
    painter.setPen(ObjectPen());
    painter.fillRect(r, color1);
    DrawRows(painter, r);
    if (border)
        painter.drawRect(r);
    if (verticalScrollbar) {
        const QRectF column = r.adjusted(r.width() - kScrollbarColumn, header ? kHeaderHeight : 0, 0, 0);
        painter.fillRect(column.adjusted(0, 1, -1, -1), Qt::white);
        PaintPanelScrollbar(painter, column, position);
    }
}

void List::DrawRows(QPainter& painter, const QRectF& r) const
{
    LineWalk items(caption);
    const QRectF visible = Grown(VisibleArea(painter), kLinkMarkerSide);
    const qreal markerLeft = r.right() - kLinkMarkerSide - (verticalScrollbar ? kScrollbarColumn : 0);
    // Past the items the stripes run on to the bottom edge, provided that they ever get there.
    for (qsizetype row = 0; items.Reaches(row) || itemSpacing > 0; ++row) {
        const QRectF rect = RowRect(r, row);
        if (rect.top() > std::min(r.bottom(), visible.bottom()))
            break;
        if (rect.bottom() < visible.top())
            continue;
        const bool isItem = items.Reaches(row);
        DrawRowBackground(painter, rect, row, isItem);
        if (isItem) {
            DrawCaptionText(painter, rect.adjusted(5, 0, -2, 0), kTextLeft, items.At(row));
            PaintItemLinkMarker(painter, *this, row,
                                CenteredSquare(rect, markerLeft, kLinkMarkerSide).topLeft());
        }
    }
}

void List::DrawRowBackground(QPainter& painter, const QRectF& rect, qsizetype row, bool isItem) const
{
    if (header && row == 0) {
        painter.fillRect(rect, Qt::gray);
        painter.drawLine(QLineF(rect.left() + 2, rect.bottom() - 1, rect.right() - 3, rect.bottom() - 1));
    } else if (isItem && row + 1 == selectedIndex) {
        painter.fillRect(rect, g_SelectionColor);
    } else if (row % 2 == 1) {
        painter.fillRect(rect, color2);
    }
}

} // namespace kanvix
