#pragma once

#include "elements/Element.h"

namespace kanvix {

/// A field with one line of text. It is filled with color1 and written in color2.
class TextInput final : public Element<TextInput, ObjectFixedH, Color1, Color2, Opacity, State>
{
public:
    TextInput();

    CaptionFormat Format() const override;
    void AutoSize() override;
    Set StateSet() const override { return FocusStates; }

private:
    void Properties(Attributes& attributes) override;
    void Draw(QPainter& painter, const QRectF& r) const override;
};

} // namespace kanvix
