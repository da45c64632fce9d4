#pragma once

#include "model/Object.h"

namespace kanvix {

/// All that the document and the undo commands know of the canvas.
class DocView
{
public:
    /// Widget pixels per page unit.
    virtual float Zoom() const = 0;

    /// Schedules a repaint of a rectangle in widget pixels.
    virtual void Repaint(const QRect& pixels) = 0;
    virtual void RepaintAll() = 0;

    virtual void BeginEdit(const ObjectPtr& object, bool singleLine) = 0;
    /// Closes the caption editor, if one is open; with cancel the typed text is dropped.
    virtual void EndEdit(bool cancel) = 0;

    /// Fits the page to its elements, and the canvas to the page.
    virtual void UpdateCanvasSize(bool repaint) = 0;

protected:
    ~DocView() = default;
};

} // namespace kanvix
