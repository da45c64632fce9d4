#include "elements/controls/ButtonGroup.h"

#include "base/Globals.h"
#include "elements/Painters.h"
#include "elements/Rows.h"
#include "elements/containers/Panel.h"

namespace kanvix {

ButtonGroup::ButtonGroup() : Element(KindId::ButtonGroup)
{
    caption = "Button 1,Button 2,Button 3,Button 4";
    align = Qt::AlignHCenter;
    selectedIndex = 1;
}

CaptionFormat ButtonGroup::Format() const
{
    return {.editor = CaptionFormat::SingleLine, .onePara = true, .font = true};
}

void ButtonGroup::Properties(Attributes& attributes)
{
    attributes("selectedIndex", selectedIndex);
    attributes.Links(*this);
}

QStringList ButtonGroup::Items() const
{
    return SplitUnescapedCommas(caption);
}

QList<QRectF> ButtonGroup::ItemAreas() const
{
    return Buttons(BoundingRect());
}

QList<QRectF> ButtonGroup::NaturalButtons() const
{
    constexpr QSizeF kPadding(20, 6);
    const QFontMetricsF metrics(font);
    QList<QRectF> buttons;
    for (const QString& item : Items())
        buttons.append(
            {buttons.isEmpty() ? QPointF() : buttons.last().topRight(), TextSize(metrics, item) + kPadding});
    return buttons;
}

QList<QRectF> ButtonGroup::Buttons(const QRectF& bar) const
{
    QList<QRectF> buttons = NaturalButtons();
    const qreal scale = bar.width() / buttons.last().right();
    for (QRectF& button : buttons)
        button.setRect(bar.x() + button.x() * scale, bar.y(), button.width() * scale, bar.height());
    return buttons;
}

void ButtonGroup::AutoSize()
{
    if (!autoResize)
        return;
    const QRectF last = NaturalButtons().last();
    Resize(last.right(), last.height());
}

void ButtonGroup::Draw(QPainter& painter, const QRectF& r) const
{
    constexpr qreal kShadow = 3;
    painter.fillRect(r.adjusted(kShadow, kShadow, 0, 0), Qt::black);

    painter.setPen(ObjectPen());
    const QStringList items = Items();
    const QList<QRectF> buttons = Buttons(r.adjusted(0, 0, -kShadow, -kShadow));
    for (const qsizetype i : VisibleItems(painter, buttons)) {
        PaintPanel(painter, buttons[i], i + 1 == selectedIndex ? g_SelectionColor : Qt::white);
        painter.drawText(buttons[i], AlignedLine(align), items[i]);
        PaintButtonLinkMarker(painter, *this, i, buttons[i]);
    }
}

} // namespace kanvix
