#pragma once

#include "elements/Element.h"

namespace kanvix {

/// A horizontal rule, a horizontal splitter or a formatting tool bar. Only the rule shows colour and opacity.
class RuleH final : public Element<RuleH, ObjectFixedH, Color1, Opacity>
{
public:
    explicit RuleH(KindId id) : Element(id) {}

private:
    void Properties(Attributes& attributes) override;
    void Draw(QPainter& painter, const QRectF& r) const override;
};

} // namespace kanvix
