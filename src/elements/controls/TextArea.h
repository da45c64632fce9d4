#pragma once

#include "elements/Element.h"

namespace kanvix {

/// A box of wrapped text. It is filled with color1 and written in color2.
class TextArea final : public Element<TextArea, Object, Color1, Color2, Opacity, State, Scroll, Value>
{
public:
    TextArea();

    CaptionFormat Format() const override;
    Set StateSet() const override { return FocusStates; }

private:
    void Properties(Attributes& attributes) override;
    void Draw(QPainter& painter, const QRectF& r) const override;
};

} // namespace kanvix
