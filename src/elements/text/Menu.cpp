#include "elements/text/Menu.h"

#include "base/Globals.h"
#include "elements/Painters.h"
#include "elements/text/TextRows.h"

namespace kanvix {
namespace {

constexpr QLatin1String kPadding("    ");
// How far the icon lies to the right of the bar's edge, and a band to the right of its slot text.
constexpr qreal kInset = 12;

} // namespace

Menu::Menu() : Element(KindId::MenuBar)
{
    caption = "File,Edit,View,Help";
}

CaptionFormat Menu::Format() const
{
    return {.editor = CaptionFormat::SingleLine, .onePara = true};
}

void Menu::Properties(Attributes& attributes)
{
    attributes("border", border);
    attributes("selectedIndex", selectedIndex);
    attributes.Links(*this);
    attributes.Icon(*this);
}

void Menu::AutoSize()
{
    if (!autoResize)
        return;
    QStringList texts = Bands(BoundingRect(), kNoLimit).items;
    texts.append(QString());
    const QSizeF text = CaptionSize(font, kPadding + texts.join(kPadding));
    if (HasIcon())
        Resize(text.width() + 64, std::max<qreal>(text.height(), IconSide()));
    else
        Resize(text.width(), text.height());
}

QStringList Menu::Items() const
{
    return Bands(BoundingRect(), kNoLimit).items;
}

QList<QRectF> Menu::ItemAreas() const
{
    const QRectF r = BoundingRect();
    QList<QRectF> areas = Bands(r, kNoLimit, LinkedItems(caption, links)).rects;
    for (QRectF& area : areas)
        area &= r;
    return areas;
}

ItemRow Menu::Bands(const QRectF& r, qreal limit, qsizetype count) const
{
    return SideBySide(font, caption, {.prefix = kPadding},
                      r.translated(kInset + (HasIcon() ? IconSide() : 0), 0), limit, count);
}

void Menu::Draw(QPainter& painter, const QRectF& r) const
{
    painter.setPen(ObjectPen());
    painter.fillRect(r, Qt::white);
    if (border)
        painter.drawRect(r);
    DrawIcon(painter, CenteredSquare(r, r.left() + kInset, IconSide()));

    const qreal baseline = RowBaseline(font, r);
    const ItemRow bands = Bands(r, VisibleArea(painter).right() + kInset);
    if (selectedIndex >= 1 && selectedIndex <= bands.rects.size())
        painter.fillRect(bands.rects[selectedIndex - 1].adjusted(0, 1, 0, -1), g_SelectionColor);
    for (qsizetype i = 0; i < bands.rects.size(); ++i) {
        const QRectF slot = bands.rects[i].translated(-kInset, 0);
        painter.drawText(QPointF(slot.left(), baseline), kPadding + bands.items[i]);
        PaintItemLinkMarker(painter, *this, i, {slot.right() - 10, baseline});
    }
}

} // namespace kanvix
