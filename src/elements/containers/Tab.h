#pragma once

#include "elements/Element.h"
#include "elements/text/TextRows.h"

namespace kanvix {

/// A panel with a row or a column of tabs along one side.
class Tab final
    : public Element<Tab, Object, Border, Color1, Opacity, Selection, Scroll, Value, Direction, LinkTo>
{
public:
    /// The values of direction. One that does not suit the kind counts as Top or Left.
    enum Side { Top, Bottom, Left, Right };

    explicit Tab(KindId id);

    CaptionFormat Format() const override;
    void AutoSize() override;
    QStringList Items() const override;
    QList<QRectF> ItemAreas() const override;

private:
    void Properties(Attributes& attributes) override;
    void Draw(QPainter& painter, const QRectF& r) const override;

    struct Layout
    {
        /// The items of the tabs that are laid out.
        QStringList items;
        QList<QRectF> tabs;
        QRectF panel;
        /// The side of the panel that faces the tabs.
        QLineF edge;
    };

    bool IsHorizontal() const { return Kind() == KindId::TabH; }
    /// The items of kind 60, as far as they can be seen.
    QStringList Lines() const;
    /// The first count tabs in r, as far as they start before the limit on the axis along which they follow
    /// each other.
    Layout Arrange(const QRectF& r, qreal limit, qsizetype count = kAllItems) const;
    Layout ArrangeRow(const QRectF& r, qreal limit, qsizetype count) const;
    Layout ArrangeColumn(const QRectF& r, qreal limit, qsizetype count) const;
    void DrawSlantedTab(QPainter& painter, const QRectF& tab, bool selected) const;
    void DrawSquareTab(QPainter& painter, const QRectF& tab, bool selected) const;
};

} // namespace kanvix
