#include "export/presentation/BarPopup.h"

#include "base/Theme.h"
#include "widgets/ToolButton.h"

#include <QBoxLayout>
#include <QPainter>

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
    PaintBarGround(this, body | tip, Qt::Horizontal);
}

void BarPopup::focusOutEvent(QFocusEvent*)
{
    hide();
}

void PaintBarGround(QWidget* widget, const QPainterPath& shape, Qt::Orientation shading)
{
    QLinearGradient gradient({}, shading == Qt::Horizontal ? QPointF(widget->width(), 0)
                                                           : QPointF(0, widget->height()));
    gradient.setStops({{0, Qt::white},
                       {0.04, g_UIColorSet.uiColor1},
                       {0.97, g_UIColorSet.uiColor2},
                       {1, g_UIColorSet.uiColor3}});
    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(gradient);
    painter.setPen(g_UIColorSet.uiColor4);
    painter.drawPath(shape);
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
