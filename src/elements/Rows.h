#pragma once

// What the kinds whose caption is a list of rows share.

#include "model/Mixins.h"

#include <QFontMetricsF>

#include <array>

namespace kanvix {

/// What the user types to break a line within a row.
inline constexpr QLatin1String kLineBreak("\\r");

/// How often the text holds kLineBreak.
qsizetype LineBreakCount(QStringView text);

/// The characters around a caption line that give its row a meaning. The empty marker fits every line.
struct RowMarker
{
    /// Removes the marker from the line, if it has it.
    bool TakeFrom(QString& line) const;

    QStringView prefix = {};
    QStringView suffix = {};
};

/// The first rule but the last that the test accepts, or else the last, which is never tested: a rule meant
/// to match everything may miss a null text.
template <class Rule, std::size_t count, class Test>
const Rule& FirstOrLast(const Rule (&rules)[count], Test accepts)
{
    return *std::find_if(rules, rules + count - 1, accepts);
}

/// Finds the first rule whose marker the line has, and removes that marker. The last rule serves otherwise.
template <class Rule, std::size_t count>
const Rule& TakeMarker(QString& line, const Rule (&rules)[count])
{
    return FirstOrLast(rules, [&](const Rule& rule) { return rule.marker.TakeFrom(line); });
}

/// How many of the caption's lines rows of that height can show: all of a caption that is not long, else
/// those that start within kMaxCoordinate.
qsizetype ShowableRowCount(QStringView caption, qreal rowHeight);
/// The first ShowableRowCount() lines of the caption.
QStringList ShowableRows(QStringView caption, qreal rowHeight);

/// Measures many lines fast, by adding up the advances of their characters. Kerning makes a line a little
/// narrower than that; a line that is not plain ASCII is measured as TextWidth() measures it.
class QuickWidth
{
public:
    explicit QuickWidth(const QFontMetricsF& metrics);

    qreal operator()(QStringView line) const;

private:
    const QFontMetricsF m_metrics;
    std::array<qreal, 128> m_advances;
};

/// The widest of the first ShowableRowCount() lines of the caption. For a long caption the larger of that
/// line's width and its QuickWidth().
qreal WidestRow(const QFont& font, QStringView caption, qreal rowHeight);
/// A copy of as much of a caption line as a row from left can show on the device, and of its last characters,
/// where a row marker may end; a line that is not long whole.
QString ShownRow(const QPainter& painter, QStringView line, qreal left);

/// Reads the lines of a text in order of their indexes, without splitting the whole text.
class LineWalk
{
public:
    explicit LineWalk(QStringView text) : m_text(text) {}

    /// The line with that index, which may not be less than the one asked for before. Past the last line an
    /// empty one.
    QStringView At(qsizetype index);
    /// Whether the text has a line with that index, under the same rule.
    bool Reaches(qsizetype index);
    /// How many lines the text has, counted no further than limit, under the same rule.
    qsizetype Lines(qsizetype limit) { return Reaches(limit) ? limit : m_index; }

private:
    QStringView m_text;
    qsizetype m_index = 0;
    qsizetype m_start = 0;
};

/// Rows as wide as r, from its top downwards.
QList<QRectF> StackRows(const QRectF& r, qreal rowHeight, qsizetype count);
/// The indexes of the items whose drawing can reach the device. A null rectangle is a hidden item.
QList<qsizetype> VisibleItems(const QPainter& painter, const QList<QRectF>& areas);

void PaintRowHighlight(QPainter& painter, const QRectF& row);
/// PaintItemLinkMarker() across the right end of a row.
void PaintRowLinkMarker(QPainter& painter, const LinkTo& linkTo, qsizetype item, const QRectF& row);
/// PaintItemLinkMarker() across the bottom edge of a button or a tab.
void PaintButtonLinkMarker(QPainter& painter, const LinkTo& linkTo, qsizetype item, const QRectF& button);

} // namespace kanvix
