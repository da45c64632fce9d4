#pragma once

#include "elements/Element.h"

namespace kanvix {

/// A phone's toggle switch.
class ButtonOnOff final : public Element<ButtonOnOff, ObjectFixed, WholeLink>
{
public:
    ButtonOnOff();

    /// The size follows the font whatever autoResize says.
    void AutoSize() override;

    bool off = false;

private:
    void Properties(Attributes& attributes) override;
    void Draw(QPainter& painter, const QRectF& r) const override;
};

} // namespace kanvix
