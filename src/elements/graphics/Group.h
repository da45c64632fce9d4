#pragma once

#include "elements/Element.h"

namespace kanvix {

/// A box with a title across its top border. Elements are grouped by ObjectGroup, not by this.
class Group final : public Element<Group, Object, Color1, Opacity>
{
public:
    Group();

    CaptionFormat Format() const override;

private:
    void Properties(Attributes& attributes) override;
    void Draw(QPainter& painter, const QRectF& r) const override;
};

} // namespace kanvix
