#pragma once

#include "elements/Element.h"

namespace kanvix {

/// A tinted icon, which always has the size of its picture.
class Icon final : public Element<Icon, ObjectFixed, Border, Color1, WholeLink, A_Icon>
{
public:
    Icon();

    void AutoSize() override;

private:
    void Properties(Attributes& attributes) override;
    void Draw(QPainter& painter, const QRectF& r) const override;
};

} // namespace kanvix
