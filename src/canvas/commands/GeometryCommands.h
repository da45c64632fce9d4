#pragma once

// The commands that change nothing but the rectangles and auto-resize flags of the selection.

#include "canvas/commands/PropertyCommand.h"

namespace kanvix {

class MoveCommand final : public PageCommand
{
public:
    MoveCommand(MainDoc& doc, const QPointF& offset);

private:
    void Apply() override;

    const QPointF m_offset;
};

/// A handle that has been dragged by an offset.
struct HandleDrag
{
    /// The offset with which a corner keeps the rectangle's proportions.
    QPointF KeepAspect(const QRectF& rect) const;
    void ApplyTo(Object& object) const;

    int handle = NoHandle;
    QPointF offset = {};
    bool keepAspect = false;
};

/// Switches auto-resize off.
class ResizeCommand final : public PageCommand
{
public:
    ResizeCommand(MainDoc& doc, const HandleDrag& drag);

private:
    void Apply() override;

    const HandleDrag m_drag;
};

struct Bounds
{
    using Carrier = Object;
    using Value = QRectF;

    static QRectF Get(const Object& object) { return object.Rect(); }
    static void Set(Object& object, const QRectF& rect);
};

/// Sets x, y, width and height, and switches auto-resize off.
class XYWHCommand final : public PropertyCommand<Bounds, Effect::Refit>
{
public:
    /// A component with this value stays as each element has it.
    static constexpr qreal kKeep = -1;

    using PropertyCommand::PropertyCommand;

private:
    QRectF NewValue(const QRectF& old) const override;
    bool FitsItself(const Object& /*object*/) const override { return false; }
};

/// Switches auto-resize on and fits the elements.
struct AutoResizeCommand final : FieldCommand<&Object::autoResize, Effect::Refit>
{
    explicit AutoResizeCommand(MainDoc& doc) : PropertyCommand(doc, true) {}

    /// An element that resizes itself may still have another size, as one read from a file does.
    bool Changes() const override;
};

} // namespace kanvix
