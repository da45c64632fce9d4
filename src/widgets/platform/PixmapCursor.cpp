#include "widgets/platform/PixmapCursor.h"

#include <QGuiApplication>
#include <QPixmap>

namespace kanvix {

QCursor PixmapCursor(const QPixmap& pixmap, const QPoint& hotSpot)
{
    // X11 places the picture by its device pixels but is handed the hot spot unscaled.
    const qreal ratio = QGuiApplication::platformName() == "xcb" ? pixmap.devicePixelRatio() : 1;
    const QPoint spot = (QPointF(hotSpot) * ratio).toPoint();
    return QCursor(pixmap, spot.x(), spot.y());
}

} // namespace kanvix
