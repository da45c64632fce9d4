#include "canvas/tools/Band.h"

#include <QPainter>

namespace kanvix {

void Band::Stretch(const QPointF& from, const QPointF& to)
{
    Repaint();
    m_rect = QRectF(from * m_view.Zoom(), to * m_view.Zoom()).normalized();
    Repaint();
}

void Band::Clear()
{
    Repaint();
    m_rect = {};
}

void Band::Paint(QPainter& painter) const
{
    if (m_rect.isNull())
        return;
    painter.setPen(QPen(m_outline, 0));
    painter.setBrush(m_fill);
    painter.drawRect(m_rect);
}

void Band::Repaint()
{
    constexpr qreal kMargin = 8;
    if (!m_rect.isNull())
        m_view.Repaint(Grown(m_rect, kMargin).toAlignedRect());
}

} // namespace kanvix
