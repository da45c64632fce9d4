#pragma once

#include <QCursor>

namespace kanvix {

/// A cursor of a picture that may have more device pixels than logical ones. The hot spot is in logical
/// pixels, as everywhere else, also where the window system takes it in device pixels.
QCursor PixmapCursor(const QPixmap& pixmap, const QPoint& hotSpot);

} // namespace kanvix
