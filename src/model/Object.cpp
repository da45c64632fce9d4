#include "model/Object.h"

#include "base/Globals.h"
#include "base/Theme.h"
#include "model/Caption.h"
#include "model/DocView.h"
#include "model/MainDoc.h"

#include <QPainter>

namespace kanvix {

Qt::Edges HandleEdges(int handle)
{
    static constexpr Qt::Edges edges[] = {
        {},
        Qt::TopEdge | Qt::LeftEdge,
        Qt::TopEdge,
        Qt::TopEdge | Qt::RightEdge,
        Qt::RightEdge,
        Qt::BottomEdge | Qt::RightEdge,
        Qt::BottomEdge,
        Qt::BottomEdge | Qt::LeftEdge,
        Qt::LeftEdge,
    };
    return handle >= NoHandle && handle <= LeftHandle ? edges[handle] : Qt::Edges();
}

Object::Object(KindId id) : font(DefaultCaptionFont()), m_kind(id), m_rect(QPointF(), DefaultSize(id)) {}

void Object::ResizeByHandle(int handle, const QPointF& point)
{
    const Qt::Edges edges = HandleEdges(handle);
    if (ResizeAxes() & Qt::Horizontal) {
        if (edges & Qt::LeftEdge)
            m_rect.setLeft(point.x());
        if (edges & Qt::RightEdge)
            m_rect.setRight(point.x());
    }
    if (ResizeAxes() & Qt::Vertical) {
        if (edges & Qt::TopEdge)
            m_rect.setTop(point.y());
        if (edges & Qt::BottomEdge)
            m_rect.setBottom(point.y());
    }
}

QPointF Object::HandlePoint(int handle) const
{
    const Qt::Edges edges = HandleEdges(handle);
    if (!edges)
        return m_rect.topLeft();
    const QPointF center = m_rect.center();
    return {edges & Qt::LeftEdge    ? m_rect.left()
            : edges & Qt::RightEdge ? m_rect.right()
                                    : center.x(),
            edges & Qt::TopEdge      ? m_rect.top()
            : edges & Qt::BottomEdge ? m_rect.bottom()
                                     : center.y()};
}

QRectF Object::HandleRect(int handle, float zoom) const
{
    constexpr float kHalfSide = 3;
    return Grown({HandlePoint(handle), QSizeF(0, 0)}, kHalfSide / zoom);
}

Qt::CursorShape Object::HandleCursor(int handle)
{
    switch (handle) {
    case TopHandle:
    case BottomHandle:
        return Qt::SizeVerCursor;
    case LeftHandle:
    case RightHandle:
        return Qt::SizeHorCursor;
    case TopRightHandle:
    case BottomLeftHandle:
        return Qt::SizeBDiagCursor;
    default:
        return Qt::SizeFDiagCursor;
    }
}

bool Object::HasHandle(int handle) const
{
    const Qt::Edges edges = HandleEdges(handle);
    return (ResizeAxes() & Qt::Horizontal || !(edges & (Qt::LeftEdge | Qt::RightEdge)))
           && (ResizeAxes() & Qt::Vertical || !(edges & (Qt::TopEdge | Qt::BottomEdge)));
}

int Object::HitTest(const QPointF& point, bool handles, float zoom) const
{
    if (locked)
        return 0;
    if (!handles)
        return m_rect.contains(point) ? 1 : 0;
    // Where squares overlap the lowest number wins, but of a lone pair of side handles the left one.
    if (ResizeAxes() == Qt::Horizontal && HandleRect(LeftHandle, zoom).contains(point))
        return LeftHandle;
    for (int handle = TopLeftHandle; handle <= LeftHandle; ++handle) {
        if (HasHandle(handle) && HandleRect(handle, zoom).contains(point))
            return handle;
    }
    return NoHandle;
}

void Object::Paint(QPainter& painter, const QRectF& area) const
{
    // Smoothing an outline takes time even where it is clipped away: seconds, for the largest elements.
    constexpr qreal kMaxSmoothSide = 16384;

    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    if (std::max(area.width(), area.height()) > kMaxSmoothSide)
        painter.setRenderHint(QPainter::Antialiasing, false);
    if (painter.font() != font) // Setting a font makes the painter look it up anew.
        painter.setFont(font);
    Draw(painter, Bounded(m_rect));
    painter.restore();
}

void Object::DrawSelection(QPainter& painter, float zoom) const
{
    const QBrush brush = painter.brush();
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(Bounded(m_rect));
    painter.setBrush(Qt::white);
    for (int handle = LeftHandle; handle >= TopLeftHandle; --handle) {
        if (HasHandle(handle))
            painter.drawRect(Bounded(HandleRect(handle, zoom)));
    }
    painter.setBrush(brush);
}

void Object::DrawHover(QPainter& painter) const
{
    painter.save();
    painter.setOpacity(m_kind == KindId::ObjectGroup ? 0.35 : 0.2);
    painter.fillRect(Bounded(m_rect), g_UIColorSet.uiColor3);
    painter.restore();
}

void Object::DrawSizeLabel(QPainter& painter) const
{
    constexpr QSize kBox(150, 50);
    const int width = std::abs(RoundBounded(m_rect.width()));
    const int height = std::abs(RoundBounded(m_rect.height()));
    if (width <= kBox.width() || height <= kBox.height())
        return;

    const QRectF r = Bounded(m_rect);
    QRectF box(QPointF(), kBox);
    box.moveCenter(r.center());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(0.8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(g_UIColorSet.uiColor4);
    painter.drawRoundedRect(box, 10, 10);
    painter.setFont(QFont(g_ObjectFont, 18));
    painter.setPen(Qt::white);
    painter.drawText(r, kTextCentered, QString("%1, %2").arg(width).arg(height));
    painter.restore();
}

void Object::EditInPlace(MainDoc& doc)
{
    const CaptionFormat::Editor editor = Format().editor;
    if (editor != CaptionFormat::NoCaption && doc.View())
        doc.View()->BeginEdit(shared_from_this(), editor == CaptionFormat::SingleLine);
}

void Object::SetFontSize(int size)
{
    m_fontSize = size;
    ScaleFont(font, size);
}

QRectF BoundsOf(const ObjectList& objects)
{
    QRectF bounds;
    for (const ObjectPtr& object : objects)
        bounds |= object->BoundingRect();
    return bounds;
}

QRectF RepaintRectOf(const ObjectList& objects)
{
    QRectF area;
    for (const ObjectPtr& object : objects)
        area |= object->RepaintRect();
    return area;
}

ObjectList CloneAll(const ObjectList& objects)
{
    ObjectList clones;
    clones.reserve(objects.size());
    for (const ObjectPtr& object : objects)
        clones.push_back(object->Clone());
    return clones;
}

} // namespace kanvix
