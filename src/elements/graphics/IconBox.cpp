#include "elements/graphics/IconBox.h"

#include "elements/Painters.h"
#include "model/Geometry.h"

#include <cmath>

namespace kanvix {
namespace {

void PaintPlaceholder(QPainter& painter, const QRectF& box, bool framed)
{
    painter.fillRect(box, Qt::white);
    painter.drawRect(box);
    if (framed)
        painter.drawRect(Grown(box, -3));

    const qreal margin = painter.font().pointSizeF();
    const QRectF line(box.x(), box.y() + margin, box.width(), std::trunc(box.height() / 2 - margin));
    painter.drawText(line, kTextCentered, "Select");
    painter.drawText(line.translated(0, line.height()), kTextCentered, "an icon");
}

} // namespace

qreal IconBoxSide(const A_Icon& icon)
{
    constexpr int kPlaceholderSide = 48;
    return icon.HasIcon() ? icon.IconSide() : kPlaceholderSide;
}

void PaintIconBox(QPainter& painter, const A_Icon& icon, const QRectF& box, bool framed)
{
    painter.setBrush(Qt::NoBrush);
    if (!icon.HasIcon())
        return PaintPlaceholder(painter, box, framed);
    if (framed)
        painter.drawRoundedRect(box, 5, 5);
    icon.DrawIcon(painter, box, painter.pen().color());
}

} // namespace kanvix
