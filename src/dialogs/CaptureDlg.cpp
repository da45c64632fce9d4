#include "dialogs/CaptureDlg.h"

#include "base/picture/Picture.h"
#include "widgets/PopupPlacement.h"

#include <QMouseEvent>

namespace kanvix {
namespace {

constexpr QSize kFirstSelection(150, 100);
constexpr QSize kSmallestSelection(8, 8);
constexpr int kButtonSide = 24;
constexpr int kHandleRadius = 6;
// How far from the corner the handle can be grabbed. Nothing is painted further from the selection.
constexpr int kHandleReach = 8;
constexpr QMargins kReach(kHandleReach, kHandleReach, kHandleReach, kHandleReach);
constexpr QColor kShade(0, 0, 0, 80);

// The part of a step that keeps the span from first to last inside 0 to end.
int StepWithin(int step, int first, int last, int end)
{
    return std::max(-first, std::min(step, end - last));
}

} // namespace

CaptureDlg::CaptureDlg(const QPixmap& screenPicture, QWidget* parent)
    : QDialog(parent), m_screenPicture(screenPicture)
{
    CoverScreen(this, (parent ? parent : this)->screen());
    setMouseTracking(true);
    Select({QPoint(width() / 2 - kFirstSelection.width() / 2, height() / 2 - kFirstSelection.height() / 2),
            kFirstSelection});
}

QImage CaptureDlg::Cutout() const
{
    const qreal ratio = m_screenPicture.devicePixelRatio();
    QImage cutout = m_screenPicture.toImage()
                        .convertToFormat(QImage::Format_ARGB32)
                        .copy({m_selection.topLeft() * ratio, m_selection.size() * ratio});
    cutout.setDevicePixelRatio(1);
    return cutout;
}

CaptureDlg::Part CaptureDlg::PartAt(const QPoint& pos) const
{
    const QPoint corner = m_selection.bottomRight();
    if ((QRect(corner, corner) + kReach).contains(pos))
        return ResizeHandle;
    if (m_button.contains(pos))
        return CaptureButton;
    return m_selection.contains(pos) ? Inside : Outside;
}

void CaptureDlg::PlaceButton()
{
    int y = m_selection.top() - kButtonSide;
    if (y < 0) {
        const bool roomBelow = m_selection.bottom() + kButtonSide <= height();
        y = roomBelow ? m_selection.bottom() : m_selection.bottom() - kButtonSide;
    }
    m_button = {std::min(m_selection.left(), width() - kButtonSide), y, kButtonSide, kButtonSide};
}

void CaptureDlg::Select(const QRect& selection)
{
    update((m_selection | m_button) + kReach);
    m_selection = selection;
    PlaceButton();
    update((m_selection | m_button) + kReach);
}

void CaptureDlg::Hover(Part part)
{
    m_hoverPart = part;
    setCursor(part == ResizeHandle    ? Qt::SizeFDiagCursor
              : part == CaptureButton ? Qt::PointingHandCursor
                                      : Qt::ArrowCursor);
    update(m_button);
}

// The corner stays on the screen, though the handle is grabbed a little away from it.
QRect CaptureDlg::Resized(const QPoint& offset) const
{
    const QSize room = size() - QSize(m_selection.left(), m_selection.top());
    const QSize wanted = m_selection.size() + QSize(offset.x(), offset.y());
    return {m_selection.topLeft(), wanted.boundedTo(room).expandedTo(kSmallestSelection)};
}

QRect CaptureDlg::Moved(const QPoint& offset) const
{
    return m_selection.translated(
        StepWithin(offset.x(), m_selection.left(), m_selection.right(), rect().right()),
        StepWithin(offset.y(), m_selection.top(), m_selection.bottom(), rect().bottom()));
}

void CaptureDlg::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressPoint = event->pos();
    m_pressPart = PartAt(m_pressPoint);
    m_hoverPart = Outside;
    update(m_button);
}

void CaptureDlg::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint offset = event->pos() - std::exchange(m_pressPoint, event->pos());
    if (!m_pressPart)
        Hover(PartAt(event->pos()));
    else if (m_pressPart == ResizeHandle)
        Select(Resized(offset));
    else if (m_pressPart == Inside)
        Select(Moved(offset));
}

void CaptureDlg::mouseReleaseEvent(QMouseEvent* event)
{
    const bool onButton = m_pressPart == CaptureButton && PartAt(event->pos()) == CaptureButton;
    m_pressPart.reset();
    Hover(Outside);
    if (event->button() == Qt::LeftButton && onButton)
        accept();
    else if (event->button() == Qt::RightButton)
        reject();
}

void CaptureDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_screenPicture);
    for (const QRect& outside : QRegion(rect()) - m_selection)
        painter.fillRect(outside, kShade);

    painter.setRenderHint(QPainter::Antialiasing);
    // The dots run over a white line, so that the outline shows on a dark screen too.
    for (const Qt::PenStyle style : {Qt::SolidLine, Qt::DotLine}) {
        painter.setPen(QPen(style == Qt::SolidLine ? Qt::white : Qt::black, 2, style));
        painter.drawRect(m_selection);
    }
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawEllipse(m_selection.bottomRight(), kHandleRadius, kHandleRadius);
    Picture(m_hoverPart == CaptureButton ? ":/Res/Find_H" : ":/Res/Find").Draw(painter, QRectF(m_button));
}

} // namespace kanvix
