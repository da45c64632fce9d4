#pragma once

#include "elements/Element.h"

namespace kanvix {

/// A date field with a calendar beside it. A narrow one is the calendar alone.
class Date final : public Element<Date, ObjectFixedH, State>
{
public:
    Date();

    CaptionFormat Format() const override;
    void AutoSize() override;
    Set StateSet() const override { return FocusStates; }

private:
    void Properties(Attributes& attributes) override;
    void Draw(QPainter& painter, const QRectF& r) const override;
};

} // namespace kanvix
