#include "model/Mixins.h"

#include "model/Object.h"

namespace kanvix {

QList<int> State::OfferedStates() const
{
    switch (StateSet()) {
    case FocusStates:
        return {Normal, InFocus, Disabled};
    case ButtonStates:
        return {Normal, InFocus, Selected, Disabled};
    case CheckStates:
        return {Normal, Selected, Disabled, DisabledAndSelected};
    default:
        return {Normal, Disabled};
    }
}

QString State::StateName(int state)
{
    static const QStringList names{"Normal", "In Focus", "Selected", "Disabled", "Disabled and Selected"};
    return names.value(state);
}

void LinkTo::CollectLinks(QList<QRectF>& areas, QList<int>& pageIds) const
{
    if (links.isEmpty())
        return;
    const QList<QRectF> items = ItemAreas();
    for (qsizetype i = 0; i < std::min(items.size(), links.size()); ++i) {
        if (!items[i].isNull()) {
            areas.append(items[i]);
            pageIds.append(links[i]);
        }
    }
}

int LinkTo::LinkAt(const QPointF& point) const
{
    QList<QRectF> areas;
    QList<int> pageIds;
    CollectLinks(areas, pageIds);
    const auto hit = std::ranges::find_if(areas, [&](const QRectF& area) { return area.contains(point); });
    return pageIds.value(hit - areas.begin());
}

QStringList WholeLink::Items() const
{
    return {dynamic_cast<const Object&>(*this).Name()};
}

QList<QRectF> WholeLink::ItemAreas() const
{
    return {dynamic_cast<const Object&>(*this).BoundingRect()};
}

int A_Icon::IconPixels(int iconSize)
{
    static constexpr int sides[] = {16, 24, 32, 48};
    return sides[iconSize >= 0 && iconSize < std::ssize(sides) ? iconSize : 1];
}

void A_Icon::MakeIconImage()
{
    m_icon = Picture(iconFile);
}

void A_Icon::DrawIcon(QPainter& painter, const QRectF& square, const QColor& tint) const
{
    if (m_icon.IsNull())
        return;
    QRectF fitted(QPointF(), QSizeF(m_icon.Size()).scaled(square.size(), Qt::KeepAspectRatio));
    fitted.moveCenter({});
    const QTransform transform = painter.transform();
    painter.translate(square.center());
    if (iconRotate >= 1 && iconRotate <= 3)
        painter.rotate(90 * iconRotate);
    m_icon.Draw(painter, fitted, tint);
    painter.setTransform(transform);
}

void A_Image::LoadPicture()
{
    const Picture picture(imageFile);
    m_picture = sketch ? picture.Grayed() : picture;
}

} // namespace kanvix
