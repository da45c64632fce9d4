#include "canvas/tools/Snapper.h"

#include "canvas/Span.h"

#include <cmath>

namespace kanvix {
namespace {

// The guides of one axis.
struct AxisGuides
{
    float start = Guides::kNone;
    float end = Guides::kNone;
    float center = Guides::kNone;
};

// The nearest line within the snap range; among equals the first.
struct Nearest
{
    bool Offer(qreal line)
    {
        const qreal gap = std::abs(position - line);
        if (gap >= distance)
            return false;
        distance = gap;
        guide = float(line);
        return true;
    }

    // The second line counts only when the first is no improvement.
    void Offer(qreal line, qreal otherwise)
    {
        if (!Offer(line))
            Offer(otherwise);
    }

    const qreal position;
    qreal distance = g_SnapRange;
    float guide = Guides::kNone;
};

AxisGuides SnapToGrid(const Span& span, int step)
{
    Nearest start{span.start};
    if (step >= 1) {
        const qreal line = std::trunc(span.start / step) * step;
        start.Offer(line, line + step);
    }
    return {.start = start.guide};
}

AxisGuides SnapToObjects(const QRectF& bounds, const std::vector<QRectF>& others, Qt::Orientation axis)
{
    const Span span(bounds, axis);
    Nearest start{span.Start()};
    Nearest end{span.End()};
    Nearest center{span.Center()};
    for (const QRectF& rect : others) {
        const Span other(rect, axis);
        start.Offer(other.Start(), other.End());
        end.Offer(other.End(), other.Start());
        center.Offer(other.Center());
    }
    if (center.distance <= std::min(start.distance, end.distance))
        return {.center = center.guide};
    return {.start = start.distance <= end.distance ? start.guide : Guides::kNone,
            .end = end.distance <= start.distance ? end.guide : Guides::kNone};
}

qreal AxisCorrection(const Span& span, const AxisGuides& guides)
{
    if (span.start < 0)
        return -span.start;
    if (guides.center != Guides::kNone)
        return guides.center - span.Center();
    if (guides.start != Guides::kNone)
        return guides.start - span.Start();
    return guides.end != Guides::kNone ? guides.end - span.End() : 0;
}

Guides Combined(const AxisGuides& x, const AxisGuides& y)
{
    return {x.start, x.end, x.center, y.start, y.end, y.center};
}

} // namespace

SnapType Snapper::TypeFor(Qt::KeyboardModifiers modifiers)
{
    const auto switched = [](SnapType type) { return g_SnapType == type ? SnapType::None : type; };
    if (modifiers == (Qt::ShiftModifier | Qt::AltModifier))
        return switched(SnapType::Objects);
    if (modifiers == (Qt::ControlModifier | Qt::AltModifier))
        return switched(SnapType::Grid);
    return g_SnapType;
}

QPointF Snapper::Correction(const QRectF& bounds, const Guides& guides)
{
    return {
        AxisCorrection({bounds, Qt::Horizontal}, {guides.guideLeft, guides.guideRight, guides.guideCenterX}),
        AxisCorrection({bounds, Qt::Vertical}, {guides.guideTop, guides.guideBottom, guides.guideCenterY})};
}

Snapper::Snapper(const MainDoc& doc) : m_gridStep(doc.gridStepX, doc.gridStepY)
{
    for (const ObjectPtr& object : doc.CurrentObjects()) {
        if (!doc.IsSelected(object))
            m_others.push_back(object->Rect());
    }
}

Guides Snapper::GuidesFor(const QRectF& bounds, SnapType type) const
{
    switch (type) {
    case SnapType::Objects:
        return Combined(SnapToObjects(bounds, m_others, Qt::Horizontal),
                        SnapToObjects(bounds, m_others, Qt::Vertical));
    case SnapType::Grid:
        return Combined(SnapToGrid({bounds, Qt::Horizontal}, m_gridStep.width()),
                        SnapToGrid({bounds, Qt::Vertical}, m_gridStep.height()));
    default:
        return {};
    }
}

} // namespace kanvix
