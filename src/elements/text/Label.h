#pragma once

#include "elements/Element.h"

namespace kanvix {

/// One line of text, which can be mirrored or turned.
class Label final : public Element<Label, Object, Color1, State, Direction, WholeLink>
{
public:
    /// The values of direction.
    enum Orientation { Horizontal, Mirrored, Upward, Downward };

    Label();

    CaptionFormat Format() const override;
    void AutoSize() override;

private:
    void Properties(Attributes& attributes) override;
    void Draw(QPainter& painter, const QRectF& r) const override;

    bool IsVertical() const { return direction == Upward || direction == Downward; }
};

} // namespace kanvix
