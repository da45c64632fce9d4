#pragma once

#include "elements/Element.h"

namespace kanvix {

/// A list of check boxes or of radio buttons, one for each line.
class ButtonGroupCheckRadio final : public Element<ButtonGroupCheckRadio, Object, LinkTo>
{
public:
    explicit ButtonGroupCheckRadio(KindId id);

    CaptionFormat Format() const override;
    void AutoSize() override;
    QStringList Items() const override;
    QList<QRectF> ItemAreas() const override;

private:
    void Properties(Attributes& attributes) override;
    void Draw(QPainter& painter, const QRectF& r) const override;

    bool IsRadio() const { return Kind() == KindId::RadioButtons; }
    QList<QRectF> Rows(const QRectF& r) const;
};

} // namespace kanvix
