#pragma once

#include <QPixmap>

class QWidget;

namespace kanvix {

/// What the screen that holds the widget shows, with all its device pixels; null where the platform forbids
/// it. The picture's device pixel ratio makes it cover the screen when drawn at (0, 0).
QPixmap GrabScreen(const QWidget* widget);

} // namespace kanvix
