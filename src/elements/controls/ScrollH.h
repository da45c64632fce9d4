#pragma once

#include "elements/Element.h"

namespace kanvix {

/// A horizontal scroll bar, slider or volume slider. Only the plain slider shows and keeps its state.
class ScrollH final : public Element<ScrollH, ObjectFixedH, State, Value>
{
public:
    explicit ScrollH(KindId id);

private:
    void Properties(Attributes& attributes) override;
    void Draw(QPainter& painter, const QRectF& r) const override;
};

} // namespace kanvix
