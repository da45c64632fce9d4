#pragma once

#include "elements/Element.h"

namespace kanvix {

/// A phone's on-screen keyboard, which keeps its proportions inside the rectangle.
class Keyboard final : public Element<Keyboard, Object>
{
public:
    Keyboard() : Element(KindId::Keyboard) {}

    void AutoSize() override;

    /// Landscape instead of portrait.
    bool keyboardHori = false;

private:
    void Properties(Attributes& attributes) override;
    void Draw(QPainter& painter, const QRectF& r) const override;

    const Picture& Keys() const;
};

} // namespace kanvix
