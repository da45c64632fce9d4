#pragma once

#include "elements/Element.h"

namespace kanvix {

/// A small control of fixed size: playback controls, a help button or a colour picker, which alone shows
/// color1.
class ImageStaticFixed final : public Element<ImageStaticFixed, ObjectFixed, Color1, WholeLink>
{
public:
    explicit ImageStaticFixed(KindId id);

    /// Goes back to the natural size, whatever autoResize says.
    void AutoSize() override;

private:
    void Properties(Attributes& attributes) override;
    void Draw(QPainter& painter, const QRectF& r) const override;

    void DrawHelpButton(QPainter& painter, const QRectF& r) const;
    void DrawColorPicker(QPainter& painter, const QRectF& r) const;
};

} // namespace kanvix
