#include "canvas/tools/Tool.h"

#include "base/picture/Picture.h"
#include "widgets/platform/PixmapCursor.h"

#include <QApplication>

namespace kanvix {

QCursor Tool::PictureCursor(const QString& resource, const QPoint& hotSpot) const
{
    return PixmapCursor(Picture(resource).Pixmap(m_host.PixelRatio()), hotSpot);
}

bool Tool::IsDrag(const QPointF& distance)
{
    return distance.toPoint().manhattanLength() > QApplication::startDragDistance();
}

} // namespace kanvix
