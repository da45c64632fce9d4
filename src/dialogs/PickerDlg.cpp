#include "dialogs/PickerDlg.h"

#include "base/Globals.h"
#include "base/picture/Picture.h"
#include "widgets/PopupPlacement.h"
#include "widgets/platform/PixmapCursor.h"
#include "widgets/platform/ScreenGrab.h"

#include <QMouseEvent>

namespace kanvix {
namespace {

constexpr QPoint kDropperTip(2, 17);

// The indicator, around the middle of the screen.
constexpr QRect kIndicator(-40, -20, 80, 80);
constexpr QRect kSquare(-20, -20, 41, 41);
constexpr QRect kRing(-15, -15, 30, 30);
constexpr QRect kName(-40, 20, 80, 40);

} // namespace

PickerDlg::PickerDlg(QWidget* parent) : PickerDlg(GrabScreen(parent), parent) {}

PickerDlg::PickerDlg(const QPixmap& screenPicture, QWidget* parent)
    : QDialog(parent), m_screen(screenPicture.toImage())
{
    CoverScreen(this, parent->screen());
    setMouseTracking(true);
    setCursor(PixmapCursor(Picture(":/Property/Picker").Pixmap(devicePixelRatio()), kDropperTip));

    connect(&m_timer, &QTimer::timeout, this, &PickerDlg::slot_timeout);
    m_timer.start(50);
}

void PickerDlg::slot_timeout()
{
    m_step += 5;
    if (m_step == 100)
        m_timer.stop();
    UpdateIndicator();
}

void PickerDlg::UpdateIndicator()
{
    // With a pixel to spare for the square's smoothed outline.
    update(kIndicator.translated(Center()).adjusted(0, -1, 0, 0));
}

void PickerDlg::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pixel = (event->position() * m_screen.devicePixelRatio()).toPoint();
    if (!m_screen.valid(pixel))
        return;
    m_color = m_screen.pixel(pixel);
    UpdateIndicator();
}

void PickerDlg::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit valueChanged(m_color);
    accept();
}

void PickerDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_screen);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(Center());

    QLinearGradient shade(kSquare.topLeft(), kSquare.bottomRight());
    shade.setStops(
        {{0, QColor(0, 0, 0, m_step)}, {0.5, QColor(0, 0, 0, 2 * m_step)}, {1, QColor(0, 0, 0, m_step)}});
    painter.setPen(Qt::black);
    painter.setBrush(shade);
    painter.drawRoundedRect(kSquare, 5, 5);

    // A ground of its own keeps the name legible over text and dark screens.
    painter.fillRect(kName.adjusted(0, 9, 0, -9), QColor(255, 255, 255, 230));
    painter.setFont(QFont(g_ObjectFont, 11, QFont::Bold));
    painter.drawText(kName, Qt::AlignCenter | Qt::TextSingleLine, QColor(m_color).name());

    painter.setPen(QPen(QColor(m_color), 5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(kRing);
}

} // namespace kanvix
