#include "widgets/Slider.h"

#include <QMouseEvent>
#include <QToolTip>

namespace kanvix {

void Slider::mouseMoveEvent(QMouseEvent* event)
{
    QSlider::mouseMoveEvent(event);
    // A style sheet with a hover rule turns mouse tracking on, so a move need not be a drag.
    if (event->buttons() != Qt::NoButton)
        QToolTip::showText(event->globalPosition().toPoint(), QString::number(value()), this);
}

} // namespace kanvix
