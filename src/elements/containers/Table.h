#pragma once

#include "elements/Element.h"
#include "elements/containers/TableLayout.h"

namespace kanvix {

/// A table's rows are listed as link items, but their links are not copied, saved or clickable.
struct TableLinks : LinkTo
{
    TableLinks() = default;
    TableLinks(const TableLinks&) : LinkTo() {}

    QList<QRectF> ItemAreas() const override { return {}; }
};

/// A data grid. TableLayout describes its caption.
class Table final
    : public Element<Table, Object, Border, Color1, Color2, Selection, Scroll, Value, TableLinks, A_List>
{
public:
    Table();

    CaptionFormat Format() const override;
    /// Lays the columns out anew, even while the size is the user's.
    void AutoSize() override;
    void AfterLoad() override { AutoSize(); }
    QStringList Items() const override;

private:
    void Properties(Attributes& attributes) override;
    void Draw(QPainter& painter, const QRectF& r) const override;

    /// The height of a header or data row: its lines, and a data row at least the item spacing.
    qreal RowHeight(qsizetype row, qreal lineHeight) const;
    /// What the rows of the caption take when painted.
    qreal NaturalHeight() const;
    /// Draws the caption's rows, and empty ones below them to the bottom.
    void DrawRows(QPainter& painter, const QRectF& r, qreal lineHeight) const;
    /// Fills the row, unless the colour is invalid, and draws its cells and its grid line.
    void PaintRow(QPainter& painter, QStringView line, const QRectF& row, const QColor& fill) const;
    void PaintCell(QPainter& painter, const QString& text, qsizetype column, const QRectF& row) const;

    TableLayout m_layout;
};

} // namespace kanvix
