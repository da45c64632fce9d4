#pragma once

#include "elements/Element.h"
#include "elements/text/TextRows.h"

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

    /// The first count titles, and the rectangles that highlight them and take their clicks, each title
    /// behind its padding.
    ItemRow Bands(const QRectF& r, qreal limit, qsizetype count = kAllItems) const;
};

} // namespace kanvix
