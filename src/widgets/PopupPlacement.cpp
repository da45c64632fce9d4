#include "widgets/PopupPlacement.h"

#include <QScreen>
#include <QWidget>

namespace kanvix {

void ShowPopup(QWidget* popup, const QWidget* button)
{
    popup->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    const QSize size = popup->sizeHint();
    const QRect screen = button->screen()->geometry();

    QPoint position = button->mapToGlobal(QPoint(0, button->height()));
    position.setX(std::max(screen.left(), std::min(position.x(), screen.right() - size.width())));
    if (position.y() + size.height() > screen.bottom())
        position.setY(std::max(screen.top(), position.y() - button->height() - size.height()));
    // With the size, or Qt makes a new window at least 200 wide.
    popup->setGeometry({position, size});
    popup->show();
}

void CoverScreen(QWidget* popup, QScreen* screen)
{
    popup->setWindowFlags(Qt::Popup);
    popup->setScreen(screen);
    // No window manager handles a pop-up, so on X11 the state alone would leave it tiny.
    popup->setGeometry(screen->geometry());
    popup->setWindowState(popup->windowState() | Qt::WindowFullScreen);
}

} // namespace kanvix
