#pragma once

#include "elements/Element.h"

namespace kanvix {

/// A plain filled panel.
class Canvas final : public Element<Canvas, Object, Color1, Color2, Opacity, Scroll, Value, WholeLink>
{
public:
    /// The values of borderStyle. Any other draws no border.
    enum BorderStyle { NoBorder, Square, Rounded, Dashed };

    Canvas();

    int borderStyle = Square;

private:
    void Properties(Attributes& attributes) override;
    void Draw(QPainter& painter, const QRectF& r) const override;
};

} // namespace kanvix
