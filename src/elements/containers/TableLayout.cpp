#include "elements/containers/TableLayout.h"

#include "elements/Rows.h"
#include "model/Caption.h"
#include "model/Geometry.h"

#include <QRegularExpression>

#include <numeric>
#include <optional>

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
    const QStringView lastLine = QStringView(caption).sliced(caption.lastIndexOf(u'\n') + 1);
    const bool hasRule = IsColumnRule(lastLine);
    const QStringList ruleEntries =
        hasRule ? lastLine.sliced(1).chopped(1).toString().split(',') : QStringList();
    m_rowCount = kanvix::LineCount(caption) - (hasRule ? 1 : 0);

    // Rows below kMaxCoordinate can never be seen, and each row is at least a line high.
    const qreal lineHeight = LineHeight(metrics);
    const qsizetype measured =
        caption.size() <= kLongText ? m_rowCount : std::min(m_rowCount, ShowableLines(lineHeight));
    // Measuring each cell as Qt does would take seconds for a long caption.
    std::optional<QuickWidth> quickWidth;
    if (caption.size() > kLongText)
        quickWidth.emplace(metrics);
    const auto width = [&](QStringView text) {
        return quickWidth ? (*quickWidth)(text) : TextWidth(metrics, text);
    };
    QList<qreal> widths;
    LineWalk lines(caption);
    for (qsizetype row = 0; row < measured; ++row)
        MeasureRow(lines.At(row), width, lineHeight, widths);
    std::partial_sum(widths.cbegin(), widths.cend(), std::back_inserter(m_columnStarts));
    std::ranges::transform(ruleEntries, std::back_inserter(m_columnAlignments), AlignmentOf);
    ShareSpareWidth(ruleEntries);
}

bool TableLayout::IsColumnRule(QStringView lastLine)
{
    return lastLine.startsWith('{') && lastLine.endsWith('}');
}

QStringList TableLayout::Cells(QStringView line, qsizetype count)
{
    return FirstUnescapedItems(line, count).replaceInStrings(kLineBreak, "\n");
}

void TableLayout::MeasureRow(QStringView line, const std::function<qreal(QStringView)>& textWidth,
                             qreal lineHeight, QList<qreal>& widths)
{
    // Cells that start beyond kMaxCoordinate can never be seen; each one reaches at least its padding
    // further.
    const qsizetype cellCount =
        line.size() <= kLongText ? line.size() + 1 : qsizetype(kMaxCoordinate / kPadding);
    const qsizetype shownLines = ShowableLines(lineHeight);
    const QStringList cells = Cells(line, cellCount);
    qsizetype lineCount = 1;
    qreal reach = 0;
    for (qsizetype column = 0; column < cells.size() && reach <= kMaxCoordinate; ++column) {
        if (column == widths.size())
            widths.append(0);
        lineCount = std::max(lineCount, kanvix::LineCount(cells[column]));
        qsizetype lines = 0;
        for (const QStringView text : QStringTokenizer(cells[column], u'\n')) {
            if (++lines > shownLines)
                break;
            if (const qreal width = textWidth(text); width > widths[column])
                widths[column] = width + kPadding;
        }
        reach += std::max(widths[column], kPadding);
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

qreal TableLayout::ColumnWidth(qsizetype column) const
{
    return column < ColumnCount() ? m_columnStarts[column + 1] - m_columnStarts[column] : 0;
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
    return std::reduce(m_rowLineCounts.cbegin(), m_rowLineCounts.cend()) + m_rowCount
           - m_rowLineCounts.size();
}

} // namespace kanvix
