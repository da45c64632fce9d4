#pragma once

#include <QFontMetricsF>
#include <QRectF>
#include <QStringList>

namespace kanvix {

/// The columns and rows that a table's caption asks for.
///
/// Each caption line is a row of comma-separated cells. A last line in braces is the column rule instead:
/// "{70L, 0, 30R}" gives each column its weight in sharing the spare width, and its alignment.
///
/// The lookups take any row or column, so a layout that is older than the caption does no harm.
class TableLayout
{
public:
    TableLayout() = default;
    TableLayout(const QString& caption, const QFontMetricsF& metrics);

    /// Whether the line with that index is the column rule.
    static bool IsColumnRule(const QStringList& lines, qsizetype index);
    /// The cells of a row, with real line ends for their escaped ones.
    static QStringList Cells(QString line);

    qsizetype ColumnCount() const { return m_columnStarts.size() - 1; }
    /// Of all columns at the widths of their texts.
    qreal NaturalWidth() const { return m_columnStarts.last(); }
    /// Where the column begins in a table that fills r. Those behind the last begin at its end.
    qreal ColumnLeft(qsizetype column, const QRectF& r) const;
    /// What the column rule says, or else the fallback.
    int ColumnAlignment(qsizetype column, int fallback) const;

    /// The number of text lines in the row's tallest cell.
    qsizetype LineCount(qsizetype row) const { return m_rowLineCounts.value(row, 1); }
    qsizetype TotalLineCount() const;

private:
    void MeasureRow(const QString& line, const QFontMetricsF& metrics, QList<qreal>& widths);
    void ShareSpareWidth(const QStringList& ruleEntries);

    // These two have one entry more than there are columns.
    QList<qreal> m_columnStarts{0};
    /// The part of the spare width that lies left of each column.
    QList<qreal> m_spareShares{0};
    /// 0 where the rule names none.
    QList<int> m_columnAlignments;
    QList<qsizetype> m_rowLineCounts;
};

} // namespace kanvix
