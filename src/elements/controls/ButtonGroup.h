#pragma once

#include "elements/Element.h"
#include "elements/text/TextRows.h"

namespace kanvix {

/// A row of joined buttons, one for each item of a comma list.
class ButtonGroup final : public Element<ButtonGroup, Object, Selection, LinkTo>
{
public:
    ButtonGroup();

    CaptionFormat Format() const override;
    void AutoSize() override;
    QStringList Items() const override;
    QList<QRectF> ItemAreas() const override;

private:
    void Properties(Attributes& attributes) override;
    void Draw(QPainter& painter, const QRectF& r) const override;

    /// The buttons side by side from the origin, each as large as its text needs.
    ItemRow NaturalButtons() const;
    /// The same, stretched to fill the bar.
    ItemRow Buttons(const QRectF& bar) const;
};

} // namespace kanvix
