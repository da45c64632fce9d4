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

void Bounds::Set(Object& object, const QRectF& rect)
{
    object.autoResize = false;
    object.SetRect(rect);
}

QRectF XYWHCommand::NewValue(const QRectF& old) const
{
    const QRectF& wanted = Given();
    const auto pick = [&](qreal (QRectF::*component)() const) {
        return (wanted.*component)() == kKeep ? (old.*component)() : (wanted.*component)();
    };
    return {pick(&QRectF::x), pick(&QRectF::y), pick(&QRectF::width), pick(&QRectF::height)};
}

bool AutoResizeCommand::Changes() const
{
    return std::ranges::any_of(Objects(), [](const ObjectPtr& object) {
        if (!object->autoResize)
            return true;
        const ObjectPtr fitted = object->Clone();
        fitted->AutoSize();
        return fitted->Rect() != object->Rect();
    });
}

} // namespace kanvix
