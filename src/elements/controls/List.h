#pragma once

#include "elements/Element.h"

namespace kanvix {

/// A list box with a row for each caption line. Its rows are color1 and color2 by turns.
class List final
    : public Element<List, Object, Border, Color1, Color2, Selection, Scroll, Value, LinkTo, A_List>
{
public:
    List();

    CaptionFormat Format() const override;
    void AutoSize() override;
    QStringList Items() const override;
    QList<QRectF> ItemAreas() const override;

private:
    void Properties(Attributes& attributes) override;
    void Draw(QPainter& painter, const QRectF& r) const override;

    QRectF RowRect(const QRectF& r, qsizetype row) const;
    void DrawRows(QPainter& painter, const QRectF& r) const;
    void DrawRowBackground(QPainter& painter, const QRectF& rect, qsizetype row, bool isItem) const;
};

} // namespace kanvix
