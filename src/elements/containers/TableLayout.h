#pragma once

#include <QFontMetricsF>
#include <QRectF>
#include <QStringList>

#include <functional>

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

    /// Room on each side of a cell's text.
    static constexpr qreal kPadding = 4;

    /// Whether the caption's last line is the column rule.
    static bool IsColumnRule(QStringView lastLine);
    /// The first cells of a row, at most count of them, with real line ends for their escaped ones.
    static QStringList Cells(QStringView line, qsizetype count);

    qsizetype ColumnCount() const { return m_columnStarts.size() - 1; }
    /// Of all columns at the widths of their texts.
    qreal NaturalWidth() const { return m_columnStarts.last(); }
    /// The width of the column's widest text, which a narrower column lets reach beyond it. 0 past the last.
    qreal ColumnWidth(qsizetype column) const;
    /// Where the column begins in a table that fills r. Those behind the last begin at its end.
    qreal ColumnLeft(qsizetype column, const QRectF& r) const;
    /// What the column rule says, or else the fallback.
    int ColumnAlignment(qsizetype column, int fallback) const;

    /// The caption's rows, without the column rule.
    qsizetype RowCount() const { return m_rowCount; }
    /// The first rows, those that can be seen, of which each counts its lines.
    qsizetype MeasuredRowCount() const { return m_rowLineCounts.size(); }
    /// The number of text lines in the row's tallest cell. Rows too far down to be seen count one.
    qsizetype LineCount(qsizetype row) const { return m_rowLineCounts.value(row, 1); }
    qsizetype TotalLineCount() const;

private:
    void MeasureRow(QStringView line, const std::function<qreal(QStringView)>& textWidth, qreal lineHeight,
                    QList<qreal>& widths);
    void ShareSpareWidth(const QStringList& ruleEntries);

    // These two have one entry more than there are columns.
    QList<qreal> m_columnStarts{0};
    /// The part of the spare width that lies left of each column.
    QList<qreal> m_spareShares{0};
    /// 0 where the rule names none.
    QList<int> m_columnAlignments;
    /// Of the rows that can be seen.
    QList<qsizetype> m_rowLineCounts;
    qsizetype m_rowCount = 0;
};

} // namespace kanvix
