#pragma once

#include "elements/Element.h"

namespace kanvix {

/// A vertical rule or a vertical splitter. Only the rule shows colour and opacity.
class RuleV final : public Element<RuleV, ObjectFixedV, Color1, Opacity>
{
public:
    explicit RuleV(KindId id) : Element(id) {}

private:
    void Properties(Attributes& attributes) override;
    void Draw(QPainter& painter, const QRectF& r) const override;
};

} // namespace kanvix
