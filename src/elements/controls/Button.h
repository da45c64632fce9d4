#pragma once

#include "elements/Element.h"

namespace kanvix {

/// A push button. Its face is color1; its caption and its icon are color2.
class Button final : public Element<Button, Object, Color1, Color2, State, WholeLink, A_Icon>
{
public:
    Button();

    CaptionFormat Format() const override;
    void AutoSize() override;
    Set StateSet() const override { return ButtonStates; }

private:
    void Properties(Attributes& attributes) override;
    void Draw(QPainter& painter, const QRectF& r) const override;

    void DrawIconAndCaption(QPainter& painter, const QRectF& face) const;
};

} // namespace kanvix
