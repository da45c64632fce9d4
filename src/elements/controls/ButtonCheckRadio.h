#pragma once

#include "elements/Element.h"

namespace kanvix {

/// A check box or a radio button, with its caption.
class ButtonCheckRadio final : public Element<ButtonCheckRadio, Object, State, WholeLink, A_Icon>
{
public:
    explicit ButtonCheckRadio(KindId id);

    CaptionFormat Format() const override;
    void AutoSize() override;
    Set StateSet() const override { return CheckStates; }

private:
    void Properties(Attributes& attributes) override;
    void Draw(QPainter& painter, const QRectF& r) const override;

    /// Leaves the painter with the pen for the caption.
    void DrawGlyph(QPainter& painter, const QRectF& square) const;
};

} // namespace kanvix
