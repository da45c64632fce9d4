#pragma once

#include "elements/Element.h"

namespace kanvix {

/// A message box. The caption's lines are its title, its message, and the texts of two buttons.
class Alert final : public Element<Alert, Object>
{
public:
    Alert();

    CaptionFormat Format() const override;
    void AutoSize() override;

private:
    void Draw(QPainter& painter, const QRectF& r) const override;
};

} // namespace kanvix
