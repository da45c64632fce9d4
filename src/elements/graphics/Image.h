#pragma once

#include "elements/Element.h"

namespace kanvix {

/// A picture file stretched over the element, or a crossed box in its place, under an optional label. While
/// the picture is being decoded the box is empty.
class Image final : public Element<Image, Object, Border, WholeLink, A_Image>
{
public:
    Image();

    CaptionFormat Format() const override;
    void AutoSize() override;

private:
    void Properties(Attributes& attributes) override;
    void Draw(QPainter& painter, const QRectF& r) const override;

    void DrawPlaceholder(QPainter& painter, const QRectF& r, bool crossed) const;
};

} // namespace kanvix
