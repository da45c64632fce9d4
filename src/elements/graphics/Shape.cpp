#include "elements/graphics/Shape.h"

#include "base/Globals.h"
#include "elements/Painters.h"

namespace kanvix {
namespace {

/// Corners on a square grid of so many steps, which is stretched over the element.
struct Polygon
{
    Shape::Type type;
    int steps;
    std::initializer_list<QPoint> corners;
};

// clang-format off
const Polygon kPolygons[] = {
    {Shape::Rhombus, 2, {{1, 0}, {2, 1}, {1, 2}, {0, 1}}},
    {Shape::Star5, 60, {{30, 0}, {36, 20}, {60, 20}, {40, 36}, {48, 60}, {30, 45}, {12, 60}, {20, 36},
                        {0, 20}, {24, 20}}},
    {Shape::Parallelogram, 4, {{3, 4}, {0, 4}, {1, 0}, {4, 0}}},
    {Shape::Triangle, 2, {{1, 0}, {2, 2}, {0, 2}}},
    {Shape::RightTriangle, 1, {{0, 0}, {1, 1}, {0, 1}}},
    {Shape::Pentagon, 10, {{5, 0}, {10, 4}, {8, 10}, {2, 10}, {0, 4}}},
    {Shape::Hexagon, 10, {{5, 10}, {0, 8}, {0, 2}, {5, 0}, {10, 2}, {10, 8}}},
    {Shape::Trapezoid, 4, {{1, 0}, {3, 0}, {4, 4}, {0, 4}}},
    {Shape::HorizontalArrow, 20, {{0, 10}, {8, 20}, {8, 15}, {20, 15}, {20, 5}, {8, 5}, {8, 0}}},
    {Shape::VerticalArrow, 20, {{10, 0}, {20, 8}, {15, 8}, {15, 20}, {5, 20}, {5, 8}, {0, 8}}},
    {Shape::Check, 10, {{0, 7}, {3, 10}, {10, 1}, {9, 0}, {3, 8}, {1, 6}}},
    {Shape::Delete, 10, {{0, 9}, {1, 10}, {5, 6}, {9, 10}, {10, 9}, {6, 5}, {10, 1}, {9, 0}, {5, 4}, {1, 0},
                         {0, 1}, {4, 5}}},
    {Shape::Star4, 8, {{8, 4}, {5, 5}, {4, 8}, {3, 5}, {0, 4}, {3, 3}, {4, 0}, {5, 3}}},
    {Shape::Star6, 12, {{6, 0}, {8, 3}, {12, 3}, {10, 6}, {12, 9}, {8, 9}, {6, 12}, {4, 9}, {0, 9}, {2, 6},
                        {0, 3}, {4, 3}}},
};
// clang-format on

} // namespace

Shape::Shape() : Element(KindId::Shape)
{
    color1 = Qt::white;
    SetFontSize(13);
}

CaptionFormat Shape::Format() const
{
    return {.editor = CaptionFormat::MultiLine, .font = true};
}

void Shape::Properties(Attributes& attributes)
{
    attributes("color1", color1);
    attributes("color2", color2);
    attributes("opacity", opacity);
    attributes("penWidth", penWidth);
    attributes("mirrorLR", mirrorLR);
    attributes("mirrorTB", mirrorTB);
    attributes.Links(*this);
    attributes.Icon(*this);
    attributes("shapeType", shapeType);
}

void Shape::BuildOutline(QPainterPath& path, const QRectF& r, int type)
{
    const auto polygon = std::ranges::find(kPolygons, type, &Polygon::type);
    if (polygon != std::end(kPolygons)) {
        const QSizeF step = r.size() / polygon->steps;
        QPolygonF points;
        for (const QPoint& corner : polygon->corners)
            points << r.topLeft() + QPointF(corner.x() * step.width(), corner.y() * step.height());
        path.addPolygon(points);
        path.closeSubpath();
    } else if (type == Ellipse) {
        path.addEllipse(r);
    } else if (type == Rectangle) {
        path.addRect(r);
    } else if (type == RoundRect) {
        path.addRoundedRect(r, 15, 15);
    }
}

void Shape::Draw(QPainter& painter, const QRectF& r) const
{
    if (!g_MarkupVisible)
        return;
    QPainterPath outline;
    BuildOutline(outline, r.translated(-r.center()), shapeType);
    outline = QTransform::fromScale(mirrorLR ? -1 : 1, mirrorTB ? -1 : 1).map(outline).translated(r.center());

    // The fill shows as a thin rim outside the stroke.
    const QColor fill = WithOpacity(color1, opacity);
    painter.setBrush(fill);
    painter.setPen(ObjectPen(fill, std::max(penWidth + 2, 0)));
    painter.drawPath(outline);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(ObjectPen(color2, std::max<int>(penWidth, 0)));
    painter.drawPath(outline);

    PaintIconAndCaption(painter, *this, r, caption, Qt::TextWordWrap | Qt::TextDontClip);
    PaintLinkMarker(painter, *this, r);
}

} // namespace kanvix
