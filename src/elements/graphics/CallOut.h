#pragma once

#include "elements/Element.h"

namespace kanvix {

/// A numbered marker for annotating a mock-up. It hides with the rest of the markup.
class CallOut final : public Element<CallOut, Object, Color1, Opacity>
{
public:
    CallOut();

    CaptionFormat Format() const override;
    void AutoSize() override;

private:
    void Properties(Attributes& attributes) override;
    void Draw(QPainter& painter, const QRectF& r) const override;
};

} // namespace kanvix
