#pragma once

#include "elements/Element.h"

namespace kanvix {

/// A vertical scroll bar or slider. Only the slider shows and keeps its state.
class ScrollV final : public Element<ScrollV, ObjectFixedV, State, Value>
{
public:
    explicit ScrollV(KindId id);

private:
    void Properties(Attributes& attributes) override;
    void Draw(QPainter& painter, const QRectF& r) const override;
};

} // namespace kanvix
