#include "widgets/OptionSeparator.h"

#include <QPainter>

namespace kanvix {

OptionSeparator::OptionSeparator(QWidget* parent) : QWidget(parent)
{
    setFixedHeight(4);
}

void OptionSeparator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(0, 1, width(), 1, palette().dark());
    painter.fillRect(0, 2, width(), 1, palette().light());
}

} // namespace kanvix
