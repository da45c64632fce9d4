#include "elements/controls/ButtonGroup.h"

#include "base/Globals.h"
#include "elements/Painters.h"
#include "elements/Rows.h"
#include "elements/containers/Panel.h"
#include "elements/text/TextRows.h"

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
    return NaturalButtons().items;
}

QList<QRectF> ButtonGroup::ItemAreas() const
{
    return Buttons(BoundingRect()).rects;
}

ItemRow ButtonGroup::NaturalButtons() const
{
    constexpr QSizeF kPadding(20, 6);
    const QRectF row(0, 0, 0, LineHeight(QFontMetricsF(font)) + kPadding.height());
    return SideBySide(font, caption, {.padding = kPadding.width()}, row, kNoLimit);
}

ItemRow ButtonGroup::Buttons(const QRectF& bar) const
{
    // Of a long caption, only the buttons within kMaxCoordinate of the start are laid out, and they share
    // the bar.
    ItemRow buttons = NaturalButtons();
    const qreal scale = bar.width() / buttons.rects.last().right();
    for (QRectF& button : buttons.rects)
        button.setRect(bar.x() + button.x() * scale, bar.y(), button.width() * scale, bar.height());
    return buttons;
}

void ButtonGroup::AutoSize()
{
    if (!autoResize)
        return;
    const QRectF last = NaturalButtons().rects.last();
    Resize(last.right(), last.height());
}

void ButtonGroup::Draw(QPainter& painter, const QRectF& r) const
{
    constexpr qreal kShadow = 3;
    painter.fillRect(r.adjusted(kShadow, kShadow, 0, 0), Qt::black);

    painter.setPen(ObjectPen());
    const ItemRow buttons = Buttons(r.adjusted(0, 0, -kShadow, -kShadow));
    for (const qsizetype i : VisibleItems(painter, buttons.rects)) {
        const QRectF& button = buttons.rects[i];
        PaintPanel(painter, button, i + 1 == selectedIndex ? g_SelectionColor : Qt::white);
        DrawCaptionText(painter, button, AlignedLine(align), buttons.items[i]);
        PaintButtonLinkMarker(painter, *this, i, button);
    }
}

} // namespace kanvix
