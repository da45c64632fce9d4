#pragma once

#include "elements/Element.h"

namespace kanvix {

/// A speech balloon with its pointer at one of the corners.
class ToolTip final : public Element<ToolTip, Object, Color1, Color2>
{
public:
    /// The values of orientation. Any other hides the balloon.
    enum Corner { TopLeft, TopRight, BottomLeft, BottomRight };

    ToolTip();

    CaptionFormat Format() const override;
    void AutoSize() override;

    int orientation = TopLeft;

private:
    void Properties(Attributes& attributes) override;
    void Draw(QPainter& painter, const QRectF& r) const override;
};

} // namespace kanvix
