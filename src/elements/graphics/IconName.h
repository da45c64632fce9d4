#pragma once

#include "elements/Element.h"

namespace kanvix {

/// A tinted icon with a label below or beside it.
class IconName final : public Element<IconName, ObjectFixedH, Border, Color1, State, WholeLink, A_Icon>
{
public:
    enum LabelPosition { LabelBelow, LabelRight, LabelLeft };

    IconName();

    CaptionFormat Format() const override;
    void AutoSize() override;

    qint8 labelPosition = LabelBelow;

private:
    void Properties(Attributes& attributes) override;
    void Draw(QPainter& painter, const QRectF& r) const override;

    bool IsLabelBeside() const { return labelPosition == LabelRight || labelPosition == LabelLeft; }
};

} // namespace kanvix
