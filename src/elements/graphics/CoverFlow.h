#pragma once

#include "elements/Element.h"

namespace kanvix {

/// A row of album covers with a picture on the front one. Its scroll bar is a horizontal one.
class CoverFlow final : public Element<CoverFlow, Object, Scroll, Value, A_Image>
{
public:
    CoverFlow();

    void AutoSize() override;

private:
    void Properties(Attributes& attributes) override;
    void Draw(QPainter& painter, const QRectF& r) const override;

    qreal ScrollbarRoom() const { return verticalScrollbar ? 20 : 0; }
};

} // namespace kanvix
