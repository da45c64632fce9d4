#pragma once

#include "elements/Element.h"

namespace kanvix {

/// A drop-down list. The caption's first line is its value; further lines show it open.
class ComboBox final : public Element<ComboBox, ObjectFixedH, State, WholeLink, A_Icon>
{
public:
    ComboBox();

    CaptionFormat Format() const override;
    void AutoSize() override;

private:
    void Properties(Attributes& attributes) override;
    void Draw(QPainter& painter, const QRectF& r) const override;
};

} // namespace kanvix
