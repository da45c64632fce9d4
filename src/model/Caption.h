#pragma once

#include <QFontMetrics>
#include <QStringList>

#include <limits>

class QPainter;

namespace kanvix {

/// A text longer than this is measured and drawn only as far as it can be seen. Shorter ones are handed to
/// Qt whole, so that they look exactly as Qt lays them out.
inline constexpr qsizetype kLongText = 4096;

/// Flags for drawing one line of text.
inline constexpr int kTextCentered = int(Qt::AlignCenter) | Qt::TextSingleLine;
inline constexpr int kTextLeft = int(Qt::AlignLeft | Qt::AlignVCenter) | Qt::TextSingleLine;

/// The font of a new element.
QFont DefaultCaptionFont();

/// Gives the font the point size at which a caption of that size is equally large on every screen.
void ScaleFont(QFont& font, int size);

/// The font's height and a third.
float LineHeight(const QFontMetricsF& metrics);
/// TextWidth() and LineHeight().
QSizeF TextSize(const QFontMetricsF& metrics, const QString& text);

/// The advance of one line of text, measured no further than kMaxCoordinate: a longer line measures a
/// little more than that. Qt's own measure wraps round to negative widths far below the length of a file's
/// caption.
qreal TextWidth(const QFontMetricsF& metrics, QStringView text);
/// The same without a copy of a short text.
qreal TextWidth(const QFontMetricsF& metrics, const QString& text);

/// How often the character stands in the text; in a long text faster than QStringView::count().
qsizetype Occurrences(QStringView text, QChar c);
/// How many lines the text has: one more than its line ends.
qsizetype LineCount(QStringView text);
/// For the cut of FirstLines() and CommaItems: texts whole.
inline constexpr qsizetype kWhole = std::numeric_limits<qsizetype>::max();

/// The first lines of the text, at most count of them, each cut after that many characters.
QStringList FirstLines(QStringView text, qsizetype count, qsizetype cut = kWhole);
/// How many lines of that height reach no further than kMaxCoordinate, and so can ever be seen.
qsizetype ShowableLines(qreal lineHeight);

/// The beginning of a long line that is at least as wide as width; a short line whole.
QStringView ShownLine(QStringView text, const QFontMetricsF& metrics, qreal width);
/// The beginning of a long text that fills a box of that size, its lines wrapped at the box's width or cut
/// at it; a short text whole.
QString ShownText(QStringView text, const QFontMetricsF& metrics, const QSizeF& room, bool wrap);

/// The beginning of a text that a field or a line of the screen can show, at most kLongText characters and
/// never half a surrogate pair; a short text whole.
QStringView TextHead(QStringView text);
/// QFontMetrics::elidedText() at the right, which lays out only the head of a long text and always elides
/// it, since the rest of it is never shown. Qt's own lays out the whole text, and lets one whose width wraps
/// round through unelided.
QString ElidedText(const QFontMetrics& metrics, QStringView text, int width);
QString ElidedText(const QFontMetricsF& metrics, QStringView text, qreal width);
/// How wide a text is shown where nothing else bounds it, in a tool tip or an entry of a list or a menu, in
/// average characters of its font.
inline constexpr int kWidestShownLine = 80;
/// ElidedText() at that width.
QString ElidedLine(const QFontMetrics& metrics, QStringView text);

/// QPainter::drawText() into a rectangle, which for a long text lays out only what can reach the device.
void DrawCaptionText(QPainter& painter, const QRectF& r, int flags, QStringView text);

/// The items of a comma list, of which there is always one. A comma separates unless it follows a backslash,
/// which escapes it, or would be the first character of its item.
QStringList SplitUnescapedCommas(const QString& text);
/// The first items of SplitUnescapedCommas(), at most count of them, read no further than they reach.
QStringList FirstUnescapedItems(QStringView text, qsizetype count);

/// The items of a comma list one at a time, cut as SplitUnescapedCommas() cuts them, so that a long caption
/// is read only as far as its items are used.
class CommaItems
{
public:
    /// Each item is cut after that many characters.
    explicit CommaItems(QStringView text, qsizetype cut = kWhole) : m_text(text), m_cut(cut) {}

    bool AtEnd() const { return m_start > m_text.size(); }
    /// The next item, cut and with its escaped commas resolved. Must not be called at the end.
    QString Next();

private:
    QStringView m_text;
    qsizetype m_cut;
    qsizetype m_start = 0;
};

} // namespace kanvix
