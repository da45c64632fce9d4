#pragma once

#include "elements/Element.h"

namespace kanvix {

/// A text link.
class Link final : public Element<Link, ObjectFixed, State, WholeLink>
{
public:
    Link();

    CaptionFormat Format() const override;
    void AutoSize() override;

private:
    void Properties(Attributes& attributes) override;
    void Draw(QPainter& painter, const QRectF& r) const override;
};

} // namespace kanvix
