#include "panels/dock/DockButton.h"

#include "base/Theme.h"
#include "model/Caption.h"

#include <QPainter>

namespace kanvix {

DockButton::DockButton(QWidget* parent) : QToolButton(parent)
{
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setAttribute(Qt::WA_Hover);
}

QGradientStops DockButton::Face() const
{
    const UIColorSet& colors = g_UIColorSet;
    if (isChecked())
        return {{0, colors.uiColor1}, {0.9, colors.uiColor2}, {1, colors.uiColor3}};
    if (!underMouse())
        return {{0, colors.uiColor3}, {0.5, colors.uiColor4}, {1, colors.uiColor4}};
    if (!isDown())
        return {{0, colors.uiColor3}, {1, colors.uiColor4}};
    constexpr QColor kPressedEdge(100, 100, 100, 150);
    return {{0, kPressedEdge}, {0.8, {150, 150, 150, 150}}, {1, kPressedEdge}};
}

void DockButton::paintEvent(QPaintEvent*)
{
    constexpr qreal kRadius = 6;
    QLinearGradient face(0, 0, 0, height());
    face.setStops(Face());

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(g_UIColorSet.uiColor3);
    painter.setBrush(face);
    painter.drawRoundedRect(rect().adjusted(1, 1, -1, -1), kRadius, kRadius);
    painter.setPen(isChecked() ? g_UIColorSet.uiColor4 : g_UIColorSet.uiColor1);
    painter.drawText(rect(), kTextCentered, text());
}

} // namespace kanvix
