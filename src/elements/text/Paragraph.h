#pragma once

#include "elements/Element.h"

namespace kanvix {

/// Running text with inline markup. A line that starts with "* " is a list item.
class Paragraph final : public Element<Paragraph, Object, Color1, State, WholeLink>
{
public:
    Paragraph();

    CaptionFormat Format() const override;

private:
    void Properties(Attributes& attributes) override;
    void Draw(QPainter& painter, const QRectF& r) const override;
};

} // namespace kanvix
