#pragma once

#include "elements/Element.h"

namespace kanvix {

/// An application's menu bar, whose titles are a comma list.
class Menu final : public Element<Menu, Object, Border, Selection, LinkTo, A_Icon>
{
public:
    Menu();

    CaptionFormat Format() const override;
    void AutoSize() override;
    QStringList Items() const override;
    QList<QRectF> ItemAreas() const override;

private:
    void Properties(Attributes& attributes) override;
    void Draw(QPainter& painter, const QRectF& r) const override;

    /// The rectangles that highlight the titles and take their clicks.
    QList<QRectF> Bands(const QStringList& slotTexts, const QRectF& r, qreal limit) const;
    /// The titles, each behind its padding.
    QStringList SlotTexts() const;
};

} // namespace kanvix
