#pragma once

#include "elements/Element.h"

namespace kanvix {

/// A horizontal or vertical brace that points at its caption.
class Curlybrace final : public Element<Curlybrace, Object, Color1, Direction>
{
public:
    /// The values of direction. One that does not suit the kind counts as TextAbove or TextLeft.
    enum Side { TextAbove, TextBelow, TextLeft, TextRight };

    explicit Curlybrace(KindId id);

    CaptionFormat Format() const override;

private:
    void Properties(Attributes& attributes) override;
    void Draw(QPainter& painter, const QRectF& r) const override;
};

} // namespace kanvix
