#pragma once

#include "model/DocView.h"
#include "model/MainDoc.h"

#include <QCursor>

namespace kanvix {

/// All that the tools know of the canvas.
class ToolHost : public DocView
{
public:
    static constexpr float kMinZoom = 0.2f;
    static constexpr float kMaxZoom = 3;

    virtual MainDoc& Doc() const = 0;
    virtual bool IsEditing() const = 0;

    /// Repaints the lines in which the document's guides differ from the former ones.
    virtual void RepaintGuides(const Guides& former) = 0;
    virtual void SetCursor(const QCursor& cursor) = 0;
    /// Shows the text literally; an empty one hides the tip.
    virtual void ShowToolTip(const QPoint& globalPosition, const QString& text) = 0;
    virtual qreal PixelRatio() const = 0;

    /// The canvas's top-left corner in the viewport: zero or negative when scrolled.
    virtual QPoint Origin() const = 0;
    /// Puts the canvas's top-left corner at a point of the screen, past the scroll bars.
    virtual void PanTo(const QPoint& globalOrigin) = 0;
    virtual void ResetPan() = 0;
    virtual void ScrollBy(const QPoint& pixels) = 0;
    /// Zooms at a dragged rectangle of the canvas or, when it is tiny, by a step at that spot.
    virtual void ZoomToRect(const QRect& pixels, bool zoomIn) = 0;

    /// The viewport as it shows the page, without decorations.
    virtual QPixmap PaintToPixmap() const = 0;

protected:
    ~ToolHost() = default;
};

} // namespace kanvix
