#pragma once

#include "elements/Element.h"

namespace kanvix {

/// A search field, whose caption is its placeholder text.
class Search final : public Element<Search, ObjectFixedH, WholeLink>
{
public:
    Search();

    CaptionFormat Format() const override;
    void AutoSize() override;

private:
    void Properties(Attributes& attributes) override;
    void Draw(QPainter& painter, const QRectF& r) const override;
};

} // namespace kanvix
