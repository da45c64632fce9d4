#pragma once

#include "model/MainDoc.h"

#include <QImage>
#include <QRegion>

namespace kanvix {

/// Paints the current page as the canvas shows it, into a painter that is scaled by the zoom.
class PagePainter
{
public:
    /// What the current tool wants drawn on the selection.
    enum class Decoration { None, Frames, Moving, Resizing };

    /// The canvas size is in widget pixels. So is the region, which tells the parts of the exposed area that
    /// matter: the thin cross of two guides would otherwise cost as much as the whole view.
    PagePainter(const MainDoc& doc, const QSize& canvasSize, float zoom, const QRegion& region = {});

    /// Skips what lies outside the exposed part of the page.
    void Paint(QPainter& painter, const QRectF& exposed, Decoration decoration) const;

    /// The widget pixels covered by the guides that are set.
    QRegion GuideRegion(const Guides& guides) const;

private:
    bool IsInRegion(const QRectF& area) const;
    void PaintGrid(QPainter& painter, const QRectF& exposed) const;
    void PaintColumns(QPainter& painter) const;
    void PaintContent(QPainter& painter, const QRectF& exposed) const;
    void PaintDecoration(QPainter& painter, const QRectF& exposed, Decoration decoration) const;
    void PaintGuides(QPainter& painter) const;

    const MainDoc& m_doc;
    const float m_zoom;
    /// The whole canvas, in page units.
    const QRect m_background;
    const QRegion m_region;
};

/// Paint elements without background or decorations, antialiased, under the painter's own transformation.
void RenderObjects(QPainter& painter, const ObjectList& objects);
void RenderPage(QPainter& painter, const MainPage& page);
void RenderSelection(QPainter& painter, const MainDoc& doc);

/// Paints an area of the page, by default all of it, as large as fits into the middle of the box.
void RenderFitted(QPainter& painter, const QRectF& box, const ObjectList& objects, const QRectF& area);
void RenderFitted(QPainter& painter, const QRectF& box, const MainPage& page);

} // namespace kanvix
