#include "widgets/ToolButton.h"

#include "base/Theme.h"
#include "base/picture/Picture.h"
#include "model/Caption.h"

#include <QPainter>
#include <QStyleOptionToolButton>

namespace kanvix {

ToolButton::ToolButton(QWidget* parent, bool hoverHighlight, bool imageStyle)
    : QToolButton(parent), m_hoverHighlight(hoverHighlight), m_imageStyle(imageStyle)
{
    setAttribute(Qt::WA_Hover); // Repaints when the mouse enters or leaves.
}

void ToolButton::ShowText(bool shown)
{
    if (std::exchange(m_showsText, shown) != shown) {
        updateGeometry();
        update();
    }
}

int ToolButton::TextlessWidth() const
{
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.toolButtonStyle = Qt::ToolButtonIconOnly;
    return style()->sizeFromContents(QStyle::CT_ToolButton, &option, iconSize(), this).width();
}

QSize ToolButton::sizeHint() const
{
    QSize hint = QToolButton::sizeHint();
    if (!m_showsText && toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
        hint.setWidth(TextlessWidth());
    return hint;
}

void ToolButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (isEnabled() && (isChecked() || (underMouse() && (isDown() || m_hoverHighlight))))
        PaintHighlight(painter);
    PaintLabel(painter);
}

void ToolButton::PaintHighlight(QPainter& painter) const
{
    painter.save();
    if (m_imageStyle) {
        painter.setOpacity(isChecked() || isDown() ? 1 : 0.5);
        PaintSelectionImage(painter);
    } else {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(g_UIColorSet.uiColor3);
        painter.setBrush(FrameBrush());
        painter.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 3, 3);
    }
    painter.restore();
}

void ToolButton::PaintSelectionImage(QPainter& painter) const
{
    // Two caps, and the column between them stretched.
    constexpr int kCap = 2;
    const Picture picture(":/Res/ItemSelected");
    const QPixmap strip = picture.Pixmap(devicePixelRatio());
    const qreal unit = qreal(strip.width()) / picture.Size().width();
    const auto slice = [&](int left, int across, int firstColumn, int columns) {
        painter.drawPixmap(QRectF(left, 0, across, height()), strip,
                           QRectF(firstColumn * unit, 0, columns * unit, strip.height()));
    };
    slice(1, kCap, 0, kCap);
    slice(1 + kCap, width() - 2 - 2 * kCap, kCap, 1);
    slice(width() - 1 - kCap, kCap, kCap + 1, kCap);
}

QBrush ToolButton::FrameBrush() const
{
    constexpr QColor kPressedEdge(100, 100, 100, 150);
    QLinearGradient gradient(0, 0, 0, height());
    if (isChecked() && !(underMouse() && m_hoverHighlight))
        return Qt::white;
    if (isChecked())
        gradient.setStops({{0.8, Qt::white}, {1, g_UIColorSet.uiColor1}});
    else if (isDown())
        gradient.setStops({{0, kPressedEdge}, {0.8, QColor(150, 150, 150, 150)}, {1, kPressedEdge}});
    else
        gradient.setStops(
            {{0, QColor(255, 255, 255, 150)}, {0.2, g_UIColorSet.uiColor1}, {1, g_UIColorSet.uiColor2}});
    return gradient;
}

void ToolButton::PaintLabel(QPainter& painter) const
{
    QRect iconRect(QPoint((width() - iconSize().width()) / 2, (height() - iconSize().height()) / 2),
                   iconSize());
    painter.setPen(isEnabled() ? Qt::black : Qt::darkGray);
    if (toolButtonStyle() == Qt::ToolButtonTextUnderIcon) {
        iconRect.translate(0, -5); // In line with the icons of the neighbours that show their text.
        if (m_showsText)
            painter.drawText(rect().translated(0, -1),
                             int(Qt::AlignHCenter | Qt::AlignBottom) | Qt::TextSingleLine, text());
    } else if (toolButtonStyle() == Qt::ToolButtonTextBesideIcon) {
        iconRect.moveLeft(2);
        painter.drawText(rect().adjusted(24, 0, 0, 0), kTextLeft, text());
    }
    icon().paint(&painter, iconRect, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
}

void SetToolButtonSize(QToolButton* button)
{
    button->setFixedSize(22, 22);
    button->setIconSize({16, 16});
}

} // namespace kanvix
