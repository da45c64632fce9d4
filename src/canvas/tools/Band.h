#pragma once

#include "model/DocView.h"

#include <QColor>

namespace kanvix {

/// The translucent rectangle that a tool drags open.
class Band
{
public:
    Band(DocView& view, const QColor& outline, const QColor& fill)
        : m_view(view), m_outline(outline), m_fill(fill)
    {
    }

    /// In widget pixels; null while there is no band.
    const QRectF& Rect() const { return m_rect; }
    /// Spans the band between two page points. Both repaint, far enough to cover the handles of what is
    /// inside.
    void Stretch(const QPointF& from, const QPointF& to);
    void Clear();

    void Paint(QPainter& painter) const;

private:
    void Repaint();

    DocView& m_view;
    const QColor m_outline;
    const QColor m_fill;
    QRectF m_rect;
};

} // namespace kanvix
