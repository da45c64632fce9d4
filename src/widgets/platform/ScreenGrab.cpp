#include "widgets/platform/ScreenGrab.h"

#include <QScreen>
#include <QWidget>

namespace kanvix {

QPixmap GrabScreen(const QWidget* widget)
{
    QScreen* screen = widget->screen();
    QPixmap picture = screen->grabWindow(0);
    picture.setDevicePixelRatio(screen->devicePixelRatio());
    return picture;
}

} // namespace kanvix
