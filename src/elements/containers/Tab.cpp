#include "elements/containers/Tab.h"

#include "elements/Painters.h"
#include "elements/Rows.h"
#include "elements/containers/Panel.h"
#include "elements/text/TextRows.h"

#include <QPainterPath>

namespace kanvix {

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
    return IsHorizontal() ? SplitUnescapedCommas(caption) : caption.split('\n');
}

QList<QRectF> Tab::ItemAreas() const
{
    return Arrange(BoundingRect()).tabs;
}

QStringList Tab::Labels() const
{
    QStringList labels = Items();
    for (QString& label : labels)
        label = ' ' + label + ' ';
    return labels;
}

Tab::Layout Tab::Arrange(const QRectF& r) const
{
    return IsHorizontal() ? ArrangeRow(r) : ArrangeColumn(r);
}

Tab::Layout Tab::ArrangeRow(const QRectF& r) const
{
    constexpr qreal kIndent = 21;
    constexpr qreal kGap = 5;

    const QFontMetricsF metrics(font);
    const qreal height = LineHeight(metrics);
    const bool below = direction == Bottom;
    const QRectF panel = below ? r.adjusted(0, 0, 0, -height) : r.adjusted(0, height, 0, 0);
    const qreal edge = below ? panel.bottom() : panel.top();

    QList<QRectF> tabs;
    qreal x = r.x() + kIndent;
    for (const QString& label : Labels()) {
        tabs.append({x, below ? edge : r.y(), metrics.horizontalAdvance(label), height});
        x = tabs.last().right() + kGap;
    }
    return {tabs, panel, {r.left(), edge, r.right(), edge}};
}

Tab::Layout Tab::ArrangeColumn(const QRectF& r) const
{
    constexpr qreal kIndent = 20;
    constexpr qreal kGap = 4;

    const QStringList labels = Labels();
    const qreal width = WidestText(font, labels);
    const bool atRight = direction == Right;
    const QRectF panel = atRight ? r.adjusted(0, 0, -width, 0) : r.adjusted(width, 0, 0, 0);
    const qreal edge = atRight ? panel.right() : panel.left();

    const QRectF column(atRight ? edge : r.x(), r.y() + kIndent, width, 0);
    QList<QRectF> tabs = StackRows(column, LineHeight(QFontMetricsF(font)) + kGap, labels.size());
    for (QRectF& tab : tabs)
        tab.adjust(0, 0, 0, -kGap);
    return {tabs, panel, {edge, r.top(), edge, r.bottom()}};
}

void Tab::AutoSize()
{
    if (!autoResize)
        return;
    const QFontMetricsF metrics(font);
    const QStringList items = Items();
    if (IsHorizontal()) {
        qreal width = 0;
        for (const QString& item : items)
            width += metrics.horizontalAdvance(item) + 30;
        Resize(width, 100);
    } else {
        Resize(WidestText(font, items) + 150, LineHeight(metrics) * items.size() + 100);
    }
}

void Tab::Draw(QPainter& painter, const QRectF& r) const
{
    const Layout layout = Arrange(r);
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

    const QStringList labels = Labels();
    for (const qsizetype i : std::as_const(order)) {
        const QRectF& tab = layout.tabs[i];
        if (IsHorizontal())
            DrawSlantedTab(painter, tab, i == selected);
        else
            DrawSquareTab(painter, tab, i == selected);
        painter.drawText(tab, kTextCentered, labels[i]);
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
