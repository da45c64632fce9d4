#pragma once

#include "elements/Element.h"

namespace kanvix {

/// The window of a web browser. The caption's lines are its title and its address.
class Browser final : public Element<Browser, Object, Color1, Scroll, Value>
{
public:
    Browser();

    CaptionFormat Format() const override;

private:
    void Properties(Attributes& attributes) override;
    void Draw(QPainter& painter, const QRectF& r) const override;
};

} // namespace kanvix
