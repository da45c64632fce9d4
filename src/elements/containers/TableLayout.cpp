#include "elements/containers/TableLayout.h"

#include "elements/Rows.h"
#include "model/Caption.h"
#include "model/Geometry.h"

#include <QRegularExpression>

#include <numeric>

namespace kanvix {
namespace {

int AlignmentOf(const QString& ruleEntry)
{
    constexpr std::pair<char16_t, Qt::AlignmentFlag> kLetters[] = {
        {'L', Qt::AlignLeft}, {'R', Qt::AlignRight}, {'C', Qt::AlignHCenter}};
    for (const auto& [letter, alignment] : kLetters) {
        if (ruleEntry.endsWith(QChar(letter), Qt::CaseInsensitive))
            return alignment;
    }
    return 0;
}

int WeightOf(QString ruleEntry)
{
    static const QRegularExpression letters("[A-Za-z]");
    return ruleEntry.remove(letters).toInt();
}

} // namespace

TableLayout::TableLayout(const QString& caption, const QFontMetricsF& metrics)
{
    QStringList lines = caption.split('\n');
    QStringList ruleEntries;
    if (IsColumnRule(lines, lines.size() - 1))
        ruleEntries = lines.takeLast().mid(1).chopped(1).split(',');

    QList<qreal> widths;
    for (const QString& line : std::as_const(lines))
        MeasureRow(line, metrics, widths);
    std::partial_sum(widths.cbegin(), widths.cend(), std::back_inserter(m_columnStarts));
    std::ranges::transform(ruleEntries, std::back_inserter(m_columnAlignments), AlignmentOf);
    ShareSpareWidth(ruleEntries);
}

bool TableLayout::IsColumnRule(const QStringList& lines, qsizetype index)
{
    return index == lines.size() - 1 && lines[index].startsWith('{') && lines[index].endsWith('}');
}

QStringList TableLayout::Cells(QString line)
{
    return SplitUnescapedCommas(line.replace(kLineBreak, "\n"));
}

void TableLayout::MeasureRow(const QString& line, const QFontMetricsF& metrics, QList<qreal>& widths)
{
    constexpr qreal kPadding = 4;

    const QStringList cells = Cells(line);
    widths.resize(std::max(widths.size(), cells.size()));
    qsizetype lineCount = 1;
    for (qsizetype column = 0; column < cells.size(); ++column) {
        const QStringList texts = cells[column].split('\n');
        lineCount = std::max(lineCount, texts.size());
        for (const QString& text : texts) {
            if (const qreal width = metrics.horizontalAdvance(text); width > widths[column])
                widths[column] = width + kPadding;
        }
    }
    m_rowLineCounts.append(lineCount);
}

void TableLayout::ShareSpareWidth(const QStringList& ruleEntries)
{
    const qsizetype columns = ColumnCount();
    for (qsizetype column = 0; column < columns; ++column)
        m_spareShares.append(m_spareShares.last() + WeightOf(ruleEntries.value(column)));

    // Without weights all columns get the same.
    const qreal total = m_spareShares.last();
    for (qsizetype column = 1; column <= columns; ++column)
        m_spareShares[column] = total == 0 ? qreal(column) / columns : m_spareShares[column] / total;
}

qreal TableLayout::ColumnLeft(qsizetype column, const QRectF& r) const
{
    column = std::min(column, ColumnCount());
    const qreal left =
        r.left() + m_columnStarts[column] + (r.width() - NaturalWidth()) * m_spareShares[column];
    // Weights that nearly cancel out make enormous shares.
    return std::clamp(left, -kMaxCoordinate, kMaxCoordinate);
}

int TableLayout::ColumnAlignment(qsizetype column, int fallback) const
{
    const int alignment = m_columnAlignments.value(column);
    return alignment != 0 ? alignment : fallback;
}

qsizetype TableLayout::TotalLineCount() const
{
    return std::reduce(m_rowLineCounts.cbegin(), m_rowLineCounts.cend());
}

} // namespace kanvix
