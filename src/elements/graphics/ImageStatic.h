#pragma once

#include "elements/Element.h"

namespace kanvix {

/// A placeholder picture: video player, webcam, map, red X or calendar.
class ImageStatic final : public Element<ImageStatic, Object>
{
public:
    explicit ImageStatic(KindId id) : Element(id) {}

    /// Goes back to the natural size, whatever autoResize says.
    void AutoSize() override;

private:
    void Draw(QPainter& painter, const QRectF& r) const override;
};

} // namespace kanvix
