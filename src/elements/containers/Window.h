#pragma once

#include "elements/Element.h"

namespace kanvix {

/// The frame of a desktop window, with its caption as the title.
class Window final : public Element<Window, Object, Scroll, Value>
{
public:
    Window();

    CaptionFormat Format() const override;

    bool showMin = false;
    bool showMax = false;
    bool showClose = false;
    bool showSizeGrip = false;
    /// The heights of the title bar and of the bottom bar.
    qint8 topPos = 20;
    qint8 bottomPos = 20;

private:
    void Properties(Attributes& attributes) override;
    void Draw(QPainter& painter, const QRectF& r) const override;

    void DrawButtons(QPainter& painter, const QRectF& r) const;
};

} // namespace kanvix
