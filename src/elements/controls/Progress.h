#pragma once

#include "elements/Element.h"

namespace kanvix {

/// A bar that is filled from the left up to its position.
class Progress final : public Element<Progress, Object, Value>
{
public:
    Progress();

    /// Striped instead of plain grey.
    bool texturePattern = false;

private:
    void Properties(Attributes& attributes) override;
    void Draw(QPainter& painter, const QRectF& r) const override;
};

} // namespace kanvix
