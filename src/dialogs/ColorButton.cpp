#include "dialogs/ColorButton.h"

#include "dialogs/ColorFrame.h"
#include "widgets/PopupPlacement.h"

#include <QPainter>

namespace kanvix {

ColorButton::ColorButton(const QColor& border, QWidget* parent) : QToolButton(parent), m_border(border)
{
    setFixedSize(20, 20);
    connect(this, &QToolButton::clicked, this, &ColorButton::slot_ColorFrame);
}

void ColorButton::SetColor(const QColor& color)
{
    m_color = color;
    update();
}

void ColorButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The swatch that has the keys shows it, as a field does.
    painter.fillRect(rect(), hasFocus() ? palette().color(QPalette::Highlight) : m_border);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), Qt::white);
    painter.fillRect(rect().adjusted(2, 2, -2, -2), QColor(m_color.rgb()));
}

void ColorButton::slot_ColorFrame()
{
    for (ColorFrame* former : window()->findChildren<ColorFrame*>())
        former->close();

    auto* popup = new ColorFrame(this);
    if (m_color.isValid())
        popup->SetColor(m_color.rgb());
    connect(popup, &ColorFrame::signals_Color, this, &ColorButton::slot_Color);
    ShowPopup(popup, this);
}

void ColorButton::slot_Color(QRgb color)
{
    const QColor opaque = QColor::fromRgb(color);
    SetColor(opaque);
    emit signal_Color(opaque);
}

} // namespace kanvix
