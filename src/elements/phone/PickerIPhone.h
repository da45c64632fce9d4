#pragma once

#include "elements/Element.h"

namespace kanvix {

/// A phone's spinning wheels: a row to a caption line, a wheel to each of its comma-separated values.
class PickerIPhone final : public Element<PickerIPhone, Object>
{
public:
    PickerIPhone();

    CaptionFormat Format() const override;

private:
    void Draw(QPainter& painter, const QRectF& r) const override;
};

} // namespace kanvix
