#pragma once

#include "elements/Element.h"

namespace kanvix {

/// A tree list. The start of each line gives the indent and the picture of its row.
class Tree final : public Element<Tree, Object, Border, Color1, Opacity, Selection, Scroll, Value, LinkTo>
{
public:
    Tree();

    CaptionFormat Format() const override;
    void AutoSize() override;
    QStringList Items() const override;
    QList<QRectF> ItemAreas() const override;

private:
    void Properties(Attributes& attributes) override;
    void Draw(QPainter& painter, const QRectF& r) const override;

    QList<QRectF> Rows(const QRectF& r) const;
    qreal RowHeight() const;
    void PaintRow(QPainter& painter, qsizetype level, QString text, const QRectF& row) const;
};

} // namespace kanvix
