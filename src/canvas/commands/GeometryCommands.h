#pragma once

// The commands that change nothing but the rectangles and auto-resize flags of the selection.

#include "canvas/commands/PageCommand.h"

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

/// Sets x, y, width and height, and switches auto-resize off.
class XYWHCommand final : public PageCommand
{
public:
    /// A component with this value stays as each element has it.
    static constexpr qreal kKeep = -1;

    XYWHCommand(MainDoc& doc, const QRectF& rect);

private:
    void Apply() override;

    const QRectF m_rect;
};

/// Switches auto-resize on and fits the elements.
class AutoResizeCommand final : public PageCommand
{
public:
    explicit AutoResizeCommand(MainDoc& doc);

private:
    void Apply() override;
};

} // namespace kanvix
