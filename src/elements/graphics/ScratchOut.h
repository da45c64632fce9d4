#pragma once

#include "elements/Element.h"

namespace kanvix {

/// A scribble to lay over other elements.
class ScratchOut final : public Element<ScratchOut, Object, Color1>
{
public:
    ScratchOut() : Element(KindId::ScratchOut) {}

    /// Goes back to the natural size, whatever autoResize says.
    void AutoSize() override;

private:
    void Properties(Attributes& attributes) override;
    void Draw(QPainter& painter, const QRectF& r) const override;
};

} // namespace kanvix
