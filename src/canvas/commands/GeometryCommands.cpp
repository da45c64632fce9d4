#include "canvas/commands/GeometryCommands.h"

namespace kanvix {

MoveCommand::MoveCommand(MainDoc& doc, const QPointF& offset)
    : PageCommand(doc, doc.SelectedObjects(), Effect::RefitAll), m_offset(offset)
{
}

void MoveCommand::Apply()
{
    for (const ObjectPtr& object : Objects())
        object->Move(m_offset);
}

QPointF HandleDrag::KeepAspect(const QRectF& rect) const
{
    if (qFuzzyIsNull(rect.width()))
        return offset;
    const qreal dy = offset.x() * rect.height() / rect.width();
    switch (handle) {
    case TopLeftHandle:
    case BottomRightHandle:
        return {offset.x(), dy};
    case TopRightHandle:
    case BottomLeftHandle:
        return {offset.x(), -dy};
    default:
        return offset;
    }
}

void HandleDrag::ApplyTo(Object& object) const
{
    object.ResizeByHandle(handle,
                          object.HandlePoint(handle) + (keepAspect ? KeepAspect(object.Rect()) : offset));
}

ResizeCommand::ResizeCommand(MainDoc& doc, const HandleDrag& drag)
    : PageCommand(doc, doc.SelectedObjects(), Effect::RefitAll), m_drag(drag)
{
}

void ResizeCommand::Apply()
{
    for (const ObjectPtr& object : Objects()) {
        m_drag.ApplyTo(*object);
        object->Normalize();
        object->autoResize = false;
    }
}

XYWHCommand::XYWHCommand(MainDoc& doc, const QRectF& rect)
    : PageCommand(doc, doc.SelectedObjects(), Effect::Refit), m_rect(rect)
{
}

void XYWHCommand::Apply()
{
    for (const ObjectPtr& object : Objects()) {
        const auto pick = [&](qreal (QRectF::*component)() const) {
            const qreal wanted = (m_rect.*component)();
            return wanted == kKeep ? (object->Rect().*component)() : wanted;
        };
        object->autoResize = false;
        object->SetRect({pick(&QRectF::x), pick(&QRectF::y), pick(&QRectF::width), pick(&QRectF::height)});
    }
}

AutoResizeCommand::AutoResizeCommand(MainDoc& doc) : PageCommand(doc, doc.SelectedObjects(), Effect::Refit) {}

void AutoResizeCommand::Apply()
{
    for (const ObjectPtr& object : Objects()) {
        object->autoResize = true;
        object->AutoSize();
    }
}

} // namespace kanvix
