#pragma once

#include "elements/Element.h"

namespace kanvix {

/// A heading: the title, or the smaller subtitle.
class Title final : public Element<Title, ObjectFixedH, Color1, WholeLink>
{
public:
    explicit Title(KindId id);

    CaptionFormat Format() const override;
    void AutoSize() override;

private:
    void Properties(Attributes& attributes) override;
    void Draw(QPainter& painter, const QRectF& r) const override;
};

} // namespace kanvix
