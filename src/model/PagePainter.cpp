#include "model/PagePainter.h"

#include "model/Caption.h"

#include <QPainter>

namespace kanvix {
namespace {

constexpr QColor kPaperColor(250, 250, 250);
constexpr QColor kVeilColor(240, 240, 240, 200);
constexpr QColor kHoverColor(255, 255, 0, 50);
constexpr QColor kEdgeGuideColor(255, 120, 120);
constexpr QColor kCenterGuideColor(120, 120, 255);

// Paints the elements for which isWanted(element, its area) holds.
void PaintObjects(QPainter& painter, const ObjectList& objects, const auto& isWanted)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(DefaultCaptionFont());
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    for (const ObjectPtr& object : objects) {
        if (const QRectF area = object->RepaintRect(); isWanted(*object, area))
            object->Paint(painter, area);
    }
    painter.restore();
}

// The last multiple of the step that is not past the coordinate, and at least the given one.
int FirstGridLine(qreal coordinate, int step, int least)
{
    return std::max(int(coordinate) / step * step, least);
}

} // namespace

PagePainter::PagePainter(const MainDoc& doc, const QSize& canvasSize, float zoom, const QRegion& region)
    : m_doc(doc), m_zoom(zoom), m_background(QPoint(), canvasSize / zoom), m_region(region)
{
}

void PagePainter::Paint(QPainter& painter, const QRectF& exposed, Decoration decoration) const
{
    painter.save();
    // The exposed area rather than the background, whose rounded size can leave a seam at the canvas's edge.
    painter.fillRect(Grown(exposed, 1), kPaperColor);
    if (m_doc.gridShown)
        PaintGrid(painter, exposed);
    if (m_doc.columnsShown && !m_doc.columnsOnTop)
        PaintColumns(painter);
    PaintContent(painter, exposed);
    PaintDecoration(painter, exposed, decoration);
    if (m_doc.columnsShown && m_doc.columnsOnTop)
        PaintColumns(painter);
    painter.restore();
}

bool PagePainter::IsInRegion(const QRectF& area) const
{
    return m_region.rectCount() <= 1
           || m_region.intersects(QRectF(area.topLeft() * m_zoom, area.size() * m_zoom).toAlignedRect());
}

void PagePainter::PaintGrid(QPainter& painter, const QRectF& exposed) const
{
    const QRect area = Grown(exposed, 1 + 1 / m_zoom).toAlignedRect() & m_background;
    QList<QLineF> lines;
    if (const int step = m_doc.gridStepX; step >= 1) {
        for (qreal x = FirstGridLine(area.left(), step, 0); x <= area.right(); x += step)
            lines.append({x, qreal(area.top()), x, area.bottom() + 1.0});
    }
    if (const int step = m_doc.gridStepY; step >= 1) {
        for (qreal y = FirstGridLine(area.top(), step, step); y <= area.bottom(); y += step)
            lines.append({qreal(area.left()), y, area.right() + 1.0, y});
    }
    painter.setPen(QPen(m_doc.gridColor, 0));
    painter.drawLines(lines);
}

void PagePainter::PaintColumns(QPainter& painter) const
{
    // More bands than pixels could only lie on each other.
    const int count = std::min(m_doc.columnCount, m_background.width() + 1);
    const qreal pitch = qreal(m_doc.columnWidth) + m_doc.columnGutter;
    painter.setOpacity(0.5);
    for (int i = 0; i < count && m_doc.columnMargin + i * pitch <= m_background.width(); ++i) {
        const QRectF band(m_doc.columnMargin + i * pitch, 0, m_doc.columnWidth, m_background.height());
        painter.fillRect(Bounded(band), m_doc.columnColor);
    }
    painter.setOpacity(1);
}

void PagePainter::PaintContent(QPainter& painter, const QRectF& exposed) const
{
    const ObjectGroup* entered = m_doc.EnteredGroups().empty() ? nullptr : m_doc.EnteredGroups().back().get();
    const auto isWanted = [&](const Object& object, const QRectF& area) {
        return area.intersects(exposed) && &object != entered && IsInRegion(area);
    };
    PaintObjects(painter, m_doc.CurrentPage().objects, isWanted);
    if (entered) {
        painter.fillRect(Grown(exposed, 1), kVeilColor);
        PaintObjects(painter, entered->members, isWanted);
    }
    if (m_doc.hoverObject)
        painter.fillRect(Bounded(m_doc.hoverObject->Rect()), kHoverColor);
}

void PagePainter::PaintDecoration(QPainter& painter, const QRectF& exposed, Decoration decoration) const
{
    const ObjectList& selection = m_doc.SelectedObjects();
    if (decoration == Decoration::Moving) {
        if (selection.size() == 1)
            selection.front()->DrawHover(painter);
        PaintGuides(painter);
    } else if (decoration != Decoration::None) {
        const QRectF reach = Grown(exposed, kPaintMargin / m_zoom);
        painter.setPen(QPen(Qt::black, 0));
        for (const ObjectPtr& object : selection) {
            if (object->RepaintRect().intersects(reach))
                object->DrawSelection(painter, m_zoom);
        }
        if (decoration == Decoration::Resizing && selection.size() == 1)
            selection.front()->DrawSizeLabel(painter);
    }
}

void PagePainter::PaintGuides(QPainter& painter) const
{
    const auto paintAxis = [&](float first, float last, float center, auto lineAt) {
        const bool centered = center != Guides::kNone;
        painter.setPen(QPen(centered ? kCenterGuideColor : kEdgeGuideColor, 0));
        for (const float guide : centered ? QList{center} : QList{first, last}) {
            if (guide != Guides::kNone)
                painter.drawLine(lineAt(guide));
        }
    };
    const Guides& g = m_doc.guides;
    paintAxis(g.guideLeft, g.guideRight, g.guideCenterX,
              [&](qreal x) { return QLineF(x, 0, x, m_background.height()); });
    paintAxis(g.guideTop, g.guideBottom, g.guideCenterY,
              [&](qreal y) { return QLineF(0, y, m_background.width(), y); });
}

QRegion PagePainter::GuideRegion(const Guides& guides) const
{
    const int thickness = qRound(m_zoom + 2);
    const QSize length = m_background.size() * m_zoom + QSize(2, 2);
    QRegion region;
    for (const float x : {guides.guideLeft, guides.guideRight, guides.guideCenterX}) {
        if (x != Guides::kNone)
            region += QRect(RoundBounded(m_zoom * x - 1), -1, thickness, length.height());
    }
    for (const float y : {guides.guideTop, guides.guideBottom, guides.guideCenterY}) {
        if (y != Guides::kNone)
            region += QRect(-1, RoundBounded(m_zoom * y - 1), length.width(), thickness);
    }
    return region;
}

void RenderObjects(QPainter& painter, const ObjectList& objects)
{
    const QRectF visible = VisibleArea(painter);
    PaintObjects(painter, objects,
                 [&](const Object&, const QRectF& area) { return area.intersects(visible); });
}

void RenderPage(QPainter& painter, const MainPage& page)
{
    RenderObjects(painter, page.objects);
}

void RenderSelection(QPainter& painter, const MainDoc& doc)
{
    RenderObjects(painter, doc.SelectedObjects());
}

void RenderFitted(QPainter& painter, const QRectF& box, const ObjectList& objects, const QRectF& area)
{
    if (area.isEmpty() || box.isEmpty())
        return;
    const qreal scale = std::min(box.width() / area.width(), box.height() / area.height());
    painter.save();
    // Each element keeps to its own area. A clip around them all would be written out again for each of
    // them, and swell a PDF file.
    if (!area.contains(RepaintRectOf(objects)))
        painter.setClipRect(box);
    painter.translate(box.center());
    painter.scale(scale, scale);
    painter.translate(-area.center());
    RenderObjects(painter, objects);
    painter.restore();
}

void RenderFitted(QPainter& painter, const QRectF& box, const MainPage& page)
{
    RenderFitted(painter, box, page.objects, QRectF(QPointF(), page.size));
}

} // namespace kanvix
