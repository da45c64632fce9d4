#pragma once

#include "elements/Element.h"

namespace kanvix {

/// A phone's push button, which may point back or forward.
class ButtonIPhone final
    : public Element<ButtonIPhone, ObjectFixedH, Color1, Color2, State, WholeLink, A_Icon>
{
public:
    /// The values of point. Any other has no outline.
    enum Point { PointLeft, PointNone, PointRight };

    ButtonIPhone();

    CaptionFormat Format() const override;
    void AutoSize() override;

    int point = PointRight;

private:
    void Properties(Attributes& attributes) override;
    void Draw(QPainter& painter, const QRectF& r) const override;
};

} // namespace kanvix
