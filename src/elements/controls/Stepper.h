#pragma once

#include "elements/Element.h"

namespace kanvix {

/// A number field with an up and a down arrow.
class Stepper final : public Element<Stepper, ObjectFixedH, State>
{
public:
    Stepper();

    CaptionFormat Format() const override;
    void AutoSize() override;

private:
    void Properties(Attributes& attributes) override;
    void Draw(QPainter& painter, const QRectF& r) const override;
};

} // namespace kanvix
