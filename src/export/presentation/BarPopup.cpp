#include "export/presentation/BarPopup.h"

#include "base/Theme.h"
#include "widgets/ToolButton.h"

#include <QBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace kanvix {

BarPopup::BarPopup(int height, QWidget* parent) : QWidget(parent)
{
    setFixedSize(48, height);
    setFocusPolicy(Qt::StrongFocus);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(0);
}

ToolButton* BarPopup::AddButton(const QIcon& icon, int iconSide)
{
    ToolButton* button = MakeBarButton(this, icon, {iconSide, iconSide});
    layout()->addWidget(button);
    return button;
}

void BarPopup::paintEvent(QPaintEvent*)
{
    // Half a pixel inside, so that the outline is whole and sharp.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath body;
    body.addRoundedRect(r.adjusted(0, 0, 0, -10), 4, 4);
    QPainterPath tip({r.center().x(), r.bottom()});
    tip.lineTo(r.center().x() - 8, r.bottom() - 12);
    tip.lineTo(r.center().x() + 8, r.bottom() - 12);
    tip.closeSubpath();

    QLinearGradient gradient(0, 0, width(), 0);
    gradient.setStops({{0, Qt::white},
                       {0.04, g_UIColorSet.uiColor1},
                       {0.97, g_UIColorSet.uiColor2},
                       {1, g_UIColorSet.uiColor3}});
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(gradient);
    painter.setPen(g_UIColorSet.uiColor4);
    painter.drawPath(body | tip);
}

void BarPopup::focusOutEvent(QFocusEvent*)
{
    hide();
}

ToolButton* MakeBarButton(QWidget* parent, const QIcon& icon, const QSize& iconSize, int width)
{
    auto* button = new ToolButton(parent, true, false);
    button->setFixedSize(width, 32);
    button->setIcon(icon);
    button->setIconSize(iconSize);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace kanvix
