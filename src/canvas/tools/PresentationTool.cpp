#include "canvas/tools/PresentationTool.h"

#include "base/Lang.h"
#include "base/picture/Picture.h"
#include "model/Caption.h"
#include "widgets/platform/PixmapCursor.h"

#include <QMouseEvent>

namespace kanvix {
namespace {

constexpr QPoint kHotSpot(10, 10);

} // namespace

void PresentationTool::Abort()
{
    m_state = State::Hovering;
    Hover(0, {});
}

void PresentationTool::MousePress(const QPointF& point, const QMouseEvent& event)
{
    if (event.buttons() != Qt::LeftButton)
        return;
    if (g_PresentationHandCursor)
        Host().SetCursor(PictureCursor(":/Res/Arrow2", kHotSpot));
    m_pressPosition = event.position().toPoint();
    m_link = LinkAt(point);
    m_state = m_link ? State::PressedOnLink : State::Panning;
}

void PresentationTool::MouseMove(const QPointF& point, const QMouseEvent& event)
{
    const QPoint globalPosition = event.globalPosition().toPoint();
    if (event.buttons() != Qt::LeftButton || m_state == State::Hovering) {
        Hover(LinkAt(point), globalPosition);
    } else if (m_state == State::Panning) {
        Host().PanTo(globalPosition - m_pressPosition);
    } else if (IsDrag(event.position() - m_pressPosition)) {
        m_link = 0;
        m_state = State::Panning;
    }
}

void PresentationTool::MouseRelease(const QPointF& /*point*/, const QMouseEvent& /*event*/)
{
    const int number = Doc().PageNumberById(m_link);
    Abort();
    ShowArrow();
    if (number > 0) {
        Doc().SetCurrentPage(number - 1);
        Host().ResetPan();
    }
}

int PresentationTool::LinkAt(const QPointF& point) const
{
    return kanvix::LinkAt(Doc().CurrentObjects(), point);
}

void PresentationTool::Hover(int link, const QPoint& globalPosition)
{
    if (std::exchange(m_link, link) == link)
        return;
    const MainPage* page = Doc().PageById(link);
    const QString title = page ? page->title : Lang::Get(Lang::Presentation, "x Lost link!");
    if (!g_PresentationHandCursor)
        Host().ShowToolTip(globalPosition, link ? title : QString());
    else if (link)
        Host().SetCursor(LabelCursor(title));
    else
        ShowArrow();
}

void PresentationTool::ShowArrow()
{
    Host().SetCursor(g_PresentationHandCursor ? PictureCursor(":/Res/Arrow", kHotSpot) : Qt::ArrowCursor);
}

QCursor PresentationTool::LabelCursor(const QString& title) const
{
    constexpr QRect kLabel(2, 75, 96, 24);
    constexpr QRect kText(5, 75, 90, 24);
    constexpr qreal kRadius = 10;

    QPixmap pixmap = Picture(":/Res/Arrow1").Pixmap(Host().PixelRatio());
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(DefaultCaptionFont());
    painter.setBrush(Qt::black);
    painter.drawRoundedRect(kLabel, kRadius, kRadius);
    painter.setPen(Qt::white);
    painter.drawText(kText, kTextCentered, ElidedText(painter.fontMetrics(), title, kText.width()));
    painter.end();
    return PixmapCursor(pixmap, kHotSpot);
}

} // namespace kanvix
