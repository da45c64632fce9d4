#include "widgets/SeparatorV.h"

#include "base/Theme.h"

#include <QPainter>

namespace kanvix {

SeparatorV::SeparatorV(QWidget* parent, bool wide) : QWidget(parent), m_wide(wide)
{
    setFixedWidth(wide ? 6 : 4);
}

void SeparatorV::paintEvent(QPaintEvent*)
{
    QColor shadow = g_UIColorSet.uiColor3;
    if (!m_wide)
        shadow.setAlpha(80);
    const int inset = m_wide ? 5 : 7;
    QPainter painter(this);
    for (int x = 1; x < width() - 1; ++x) {
        painter.setPen(QPen(x % 2 ? shadow : g_UIColorSet.uiColor1, 1, m_wide ? Qt::DotLine : Qt::SolidLine));
        painter.drawLine(x, inset, x, height() - inset);
    }
}

} // namespace kanvix
