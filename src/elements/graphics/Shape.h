#pragma once

#include "elements/Element.h"

#include <QPainterPath>

namespace kanvix {

/// A geometric outline with an optional icon and caption. It hides with the rest of the markup.
class Shape final
    : public Element<Shape, Object, Color1, Color2, Opacity, PenWidth, Mirror, WholeLink, A_Icon>
{
public:
    /// The values of shapeType. Any other has no outline.
    enum Type {
        Ellipse,
        Rectangle,
        RoundRect,
        Rhombus,
        Star5,
        Parallelogram,
        Triangle,
        RightTriangle,
        Pentagon,
        Hexagon,
        Trapezoid,
        HorizontalArrow,
        VerticalArrow,
        Check,
        Delete,
        Star4,
        Star6,
        TypeCount,
    };

    Shape();

    CaptionFormat Format() const override;

    /// Adds the figure of that type, stretched over r, to the path.
    static void BuildOutline(QPainterPath& path, const QRectF& r, int type);

    int shapeType = Ellipse;

private:
    void Properties(Attributes& attributes) override;
    void Draw(QPainter& painter, const QRectF& r) const override;
};

} // namespace kanvix
