#pragma once

#include "elements/Element.h"

namespace kanvix {

/// A sample pie, bar, column or line chart.
class Chart final : public Element<Chart, Object>
{
public:
    explicit Chart(KindId id) : Element(id) {}

private:
    void Draw(QPainter& painter, const QRectF& r) const override;
};

} // namespace kanvix
