#include "panels/property/ComboBox_ReadOnly.h"

#include "base/picture/Picture.h"
#include "model/Caption.h"

namespace kanvix {

ComboBox_ReadOnly::ComboBox_ReadOnly(QWidget* parent) : QComboBox(parent)
{
    setAttribute(Qt::WA_Hover); // Repaints when the mouse enters or leaves.
    setMinimumWidth(50);
}

void ComboBox_ReadOnly::SetItems(const QStringList& items)
{
    QStringList present;
    for (int i = 0; i < count(); ++i)
        present += itemText(i);
    if (present == items)
        return;
    clear();
    addItems(items);
}

void ComboBox_ReadOnly::paintEvent(QPaintEvent*)
{
    constexpr int kIconSide = 16;
    QPainter painter(this);

    QLinearGradient ground(0, 0, 0, height() - 1);
    ground.setColorAt(0, underMouse() ? QColor(180, 180, 180) : Qt::white);
    ground.setColorAt(1, underMouse() ? QColor(150, 150, 150) : QColor(240, 240, 240));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(ground);
    // The box that has the keys shows it, as the panel's other controls do.
    painter.setPen(hasFocus() ? palette().color(QPalette::Highlight) : QColor(120, 120, 120));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);

    painter.setPen(Qt::black);
    const QIcon icon = itemIcon(currentIndex());
    if (icon.isNull()) {
        painter.drawText(rect().adjusted(4, 0, -1, -1), kTextLeft,
                         fontMetrics().elidedText(currentText(), Qt::ElideMiddle, width() - 21));
    } else {
        painter.drawText(rect().adjusted(24, 0, -1, -1), kTextLeft, currentText());
        icon.paint(&painter, {4, 1, kIconSide, height() - 2});
    }
    Picture(":/Res/PageList").Draw(painter, QPointF(width() - kIconSide - 2, (height() - kIconSide) / 2));
}

} // namespace kanvix
