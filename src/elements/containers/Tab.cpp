#include "elements/containers/Tab.h"

#include "elements/Painters.h"
#include "elements/Rows.h"
#include "elements/containers/Panel.h"
#include "elements/text/TextRows.h"

#include <QPainterPath>

namespace kanvix {
namespace {

// A tab's label is its item between blanks.
constexpr QLatin1String kBlank(" ");
// The room between one tab of a column and the next.
constexpr qreal kColumnGap = 4;

} // namespace

Tab::Tab(KindId id) : Element(id)
{
    caption = IsHorizontal() ? "Tab 1,Tab 2,Tab 3,Tab 4" : "Tab 1\nTab 2\nTab 3\nTab 4";
    direction = IsHorizontal() ? Top : Left;
    color1 = Qt::white;
}

CaptionFormat Tab::Format() const
{
    return {.editor = IsHorizontal() ? CaptionFormat::SingleLine : CaptionFormat::MultiLine,
            .onePara = IsHorizontal(),
            .font = true,
            .align = true};
}

void Tab::Properties(Attributes& attributes)
{
    attributes("border", border);
    attributes("color1", color1);
    attributes("opacity", opacity);
    attributes("selectedIndex", selectedIndex);
    attributes("verticalScrollbar", verticalScrollbar);
    attributes("scrollbarPos", position);
    attributes("direction", direction);
    attributes.Links(*this);
}

QStringList Tab::Items() const
{
    return IsHorizontal() ? ArrangeRow(BoundingRect(), kNoLimit, kAllItems).items : Lines();
}

QList<QRectF> Tab::ItemAreas() const
{
    return Arrange(BoundingRect(), kNoLimit, LinkedItems(caption, links)).tabs;
}

QStringList Tab::Lines() const
{
    if (caption.size() <= kLongText)
        return caption.split('\n');
    // Lines below the largest rectangle that can be painted can neither be seen nor widen the column.
    return FirstLines(caption, ShowableLines(LineHeight(QFontMetricsF(font)) + kColumnGap), kMeasuredText);
}

Tab::Layout Tab::Arrange(const QRectF& r, qreal limit, qsizetype count) const
{
    return IsHorizontal() ? ArrangeRow(r, limit, count) : ArrangeColumn(r, limit, count);
}

Tab::Layout Tab::ArrangeRow(const QRectF& r, qreal limit, qsizetype count) const
{
    constexpr qreal kIndent = 21;
    constexpr qreal kGap = 5;

    const qreal height = LineHeight(QFontMetricsF(font));
    const bool below = direction == Bottom;
    const QRectF panel = below ? r.adjusted(0, 0, 0, -height) : r.adjusted(0, height, 0, 0);
    const qreal edge = below ? panel.bottom() : panel.top();

    const QRectF row(r.x() + kIndent, below ? edge : r.y(), 0, height);
    const ItemRow tabs =
        SideBySide(font, caption, {.prefix = kBlank, .suffix = kBlank, .gap = kGap}, row, limit, count);
    return {tabs.items, tabs.rects, panel, {r.left(), edge, r.right(), edge}};
}

Tab::Layout Tab::ArrangeColumn(const QRectF& r, qreal limit, qsizetype count) const
{
    constexpr qreal kIndent = 20;

    QStringList lines = Lines();
    QStringList labels = lines;
    for (QString& label : labels)
        label = kBlank + label + kBlank;
    const qreal width = WidestText(font, labels);
    const bool atRight = direction == Right;
    const QRectF panel = atRight ? r.adjusted(0, 0, -width, 0) : r.adjusted(width, 0, 0, 0);
    const qreal edge = atRight ? panel.right() : panel.left();

    // Only the first count tabs that start above the limit are laid out.
    const QRectF column(atRight ? edge : r.x(), r.y() + kIndent, width, 0);
    const qreal pitch = LineHeight(QFontMetricsF(font)) + kColumnGap;
    const qreal above = std::clamp((limit - column.top()) / pitch + 1, 0.0, qreal(lines.size()));
    lines.resize(std::min(qsizetype(above), count));
    QList<QRectF> tabs = StackRows(column, pitch, lines.size());
    for (QRectF& tab : tabs)
        tab.adjust(0, 0, 0, -kColumnGap);
    return {lines, tabs, panel, {edge, r.top(), edge, r.bottom()}};
}

void Tab::AutoSize()
{
    if (!autoResize)
        return;
    if (IsHorizontal()) {
        const QRectF last = SideBySide(font, caption, {.padding = 30}, {}, kNoLimit).rects.last();
        Resize(last.right(), 100);
    } else {
        const qreal height = LineHeight(QFontMetricsF(font)) * LineCount(caption);
        Resize(WidestText(font, Lines()) + 150, height + 100);
    }
}

void Tab::Draw(QPainter& painter, const QRectF& r) const
{
    const QRectF visible = VisibleArea(painter);
    const Layout layout = Arrange(r, IsHorizontal() ? visible.right() : visible.bottom());
    painter.setPen(ObjectPen());
    if (border) {
        PaintPanel(painter, layout.panel, WithOpacity(color1, opacity));
        if (verticalScrollbar)
            PaintPanelScrollbar(painter, layout.panel, position);
    } else {
        painter.drawLine(layout.edge);
    }

    const qsizetype selected = selectedIndex - 1;
    QList<qsizetype> order = VisibleItems(painter, layout.tabs);
    if (IsHorizontal() && order.removeOne(selected))
        order.append(selected); // Slanted tabs overlap, and this one lies on top.

    for (const qsizetype i : std::as_const(order)) {
        const QRectF& tab = layout.tabs[i];
        if (IsHorizontal())
            DrawSlantedTab(painter, tab, i == selected);
        else
            DrawSquareTab(painter, tab, i == selected);
        DrawCaptionText(painter, tab, kTextCentered, kBlank + layout.items[i] + kBlank);
        PaintButtonLinkMarker(painter, *this, i, tab);
    }
}

// The selected tab covers the panel's outline; the others stop short of it.
void Tab::DrawSlantedTab(QPainter& painter, const QRectF& tab, bool selected) const
{
    constexpr qreal kSlant = 7;
    const bool below = direction == Bottom;
    const qreal reach = tab.height() + (selected ? 1 : -1);
    const qreal outer = below ? tab.bottom() : tab.top();
    const qreal inner = below ? outer - reach : outer + reach;

    // A fill that ended exactly at the outline's far side would leave a hairline of it.
    if (selected)
        painter.fillRect(QRectF(tab.left(), inner - 1, tab.width() + kSlant - 1, 2), Qt::white);

    QPainterPath outline({tab.left(), inner});
    outline.lineTo(tab.left(), outer);
    outline.lineTo(tab.right() - 2, outer);
    outline.lineTo(tab.right() + kSlant, inner);
    painter.setBrush(selected ? Qt::white : Qt::lightGray);
    painter.drawPath(outline);
}

void Tab::DrawSquareTab(QPainter& painter, const QRectF& tab, bool selected) const
{
    constexpr qreal kOpening = 3;
    PaintPanel(painter, tab, selected ? Qt::white : Qt::lightGray);
    if (selected) {
        const QRectF inside = Grown(tab, -1);
        painter.fillRect(direction == Right ? inside.adjusted(-kOpening, 0, 0, 0)
                                            : inside.adjusted(0, 0, kOpening, 0),
                         Qt::white);
    }
}

} // namespace kanvix
