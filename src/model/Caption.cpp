#include "model/Caption.h"

#include "base/Globals.h"
#include "model/Geometry.h"
#include "model/Object.h"
#include "model/UnitAdvances.h"

#include <QPainter>

#include <cmath>
#include <deque>

namespace kanvix {

QFont DefaultCaptionFont()
{
    // Elements share this one until they change it, which saves memory and font lookups.
    static QFont font;
    static std::pair<QString, float> madeFor;
    if (madeFor.first != g_ObjectFont || madeFor.second != g_FontScale) {
        madeFor = {g_ObjectFont, g_FontScale};
        font = QFont(g_ObjectFont, -1, QFont::Bold);
        font.setItalic(false);
        font.setUnderline(false);
        // Horizontal hinting would give a text other widths when zoomed or printed than when measured.
        font.setHintingPreference(QFont::PreferVerticalHinting);
        ScaleFont(font, Object::kDefaultFontSize);
    }
    return font;
}

void ScaleFont(QFont& font, int size)
{
    constexpr int kMaxFontSize = 1000;
    font.setPointSizeF(float(std::clamp(size, 1, kMaxFontSize)) * g_FontScale);
}

float LineHeight(const QFontMetricsF& metrics)
{
    return float(metrics.height() + std::trunc(metrics.height() / 3));
}

QSizeF TextSize(const QFontMetricsF& metrics, const QString& text)
{
    return {TextWidth(metrics, text), LineHeight(metrics)};
}

namespace {

// Long texts are measured a piece at a time, so that measuring can stop where the text leaves the room.
constexpr qsizetype kPiece = 1024;

// Calls measured(end, width) with the width of text.left(end) at the end of each piece, until it returns
// false or the text ends. The first piece has that many characters, and each next one twice as many, up to
// kPiece. Pieces never part a surrogate pair.
template <class Visitor>
void MeasurePieces(QStringView text, const QFontMetricsF& metrics, Visitor measured, qsizetype first = kPiece)
{
    qreal width = 0;
    for (qsizetype start = 0, piece = std::clamp<qsizetype>(first, 1, kPiece); start < text.size();
         piece = std::min(2 * piece, kPiece)) {
        qsizetype end = std::min(start + piece, text.size());
        if (end < text.size() && text[end - 1].isHighSurrogate())
            ++end;
        width += metrics.horizontalAdvance(text.sliced(start, end - start).toString());
        if (!measured(end, width))
            return;
        start = end;
    }
}

// A first piece to measure of a line that is measured only as far as width, since what it measures is laid
// out again to be drawn: most lines fill width with fewer characters than this, which is more than fill it
// in characters of the font's average width.
qsizetype FirstPiece(const QFontMetricsF& metrics, qreal width)
{
    constexpr qreal kMargin = 1.25;
    constexpr qsizetype kSpare = 8;
    const qreal characters = kMargin * width / std::max<qreal>(1, metrics.averageCharWidth());
    return qsizetype(std::clamp<qreal>(characters, 0, kPiece)) + kSpare;
}

// The length and width of the beginning of the text, in whole pieces, that is no wider than width.
std::pair<qsizetype, qreal> Beginning(QStringView text, const QFontMetricsF& metrics, qreal width)
{
    std::pair<qsizetype, qreal> beginning{0, 0};
    if (width > 0) {
        MeasurePieces(
            text, metrics,
            [&](qsizetype end, qreal sum) {
                if (sum > width)
                    return false;
                beginning = {end, sum};
                return true;
            },
            FirstPiece(metrics, width));
    }
    return beginning;
}

// Where the characters of a long line stand. Qt measures it a piece at a time as far as kMaxCoordinate, as
// TextWidth() does; beyond that, where Qt would take seconds, the advances of its characters are summed,
// scaled by how Qt's measure of the first part compares with their sum there, which kerning makes smaller.
class LongLine
{
public:
    LongLine(QStringView text, const QFontMetricsF& metrics)
    {
        MeasurePieces(text, metrics, [&](qsizetype end, qreal sum) {
            std::tie(m_headEnd, m_headWidth) = std::pair(end, sum);
            return sum <= kMaxCoordinate;
        });
        m_width = m_headWidth;
        if (m_headEnd == text.size())
            return;
        UnitAdvances advances(metrics);
        qint64 head = 0;
        for (qsizetype start = 0; start < m_headEnd; start += UnitAdvances::kMaxUnits)
            head += advances.Sum(Block(text, start, m_headEnd));
        m_scale = head > 0 ? m_headWidth / qreal(head) : 1.0 / 64;
        for (qsizetype start = m_headEnd; start < text.size(); start += UnitAdvances::kMaxUnits) {
            m_blocks.push_back(advances.Sum(Block(text, start, text.size())));
            m_width += m_scale * qreal(m_blocks.back());
        }
    }

    qreal Width() const { return m_width; }

    /// The length and width of the longest beginning of the text that was measured that is no wider than
    /// width, in whole pieces as far as Qt measures and in characters beyond. It never parts a surrogate
    /// pair.
    std::pair<qsizetype, qreal> Beginning(QStringView text, const QFontMetricsF& metrics, qreal width) const
    {
        if (width <= m_headWidth || m_blocks.empty())
            return kanvix::Beginning(text, metrics, width);
        qreal reached = m_headWidth;
        qsizetype start = m_headEnd;
        for (const qint64 block : m_blocks) {
            if (reached + m_scale * qreal(block) > width)
                break;
            reached += m_scale * qreal(block);
            start += UnitAdvances::kMaxUnits;
        }
        if (start >= text.size())
            return {text.size(), reached};
        UnitAdvances advances(metrics);
        const QStringView block = Block(text, start, text.size());
        advances.Sum(block);
        // A low surrogate adds nothing, so the end never falls before one.
        for (qsizetype i = 0; i < block.size(); ++i, ++start) {
            const qreal advance = m_scale * qreal(advances.At(block, i));
            if (reached + advance > width)
                break;
            reached += advance;
        }
        return {start, reached};
    }

private:
    static QStringView Block(QStringView text, qsizetype start, qsizetype end)
    {
        return text.sliced(start, std::min(UnitAdvances::kMaxUnits, end - start));
    }

    qsizetype m_headEnd = 0;
    qreal m_headWidth = 0;
    qreal m_width = 0;
    /// Pixels for each 64th of the advances beyond the head.
    qreal m_scale = 1;
    /// The sums of the advances of the blocks of kMaxUnits after the head.
    std::vector<qint64> m_blocks;
};

// Measuring a line of millions of characters takes longer than a paint may, so the last few lines are kept,
// known by where their text lies, its length, a sample of it and the font. A caption keeps its memory until
// it changes.
const LongLine& MeasuredLine(QStringView text, const QFont& font, const QFontMetricsF& metrics)
{
    constexpr int kSampled = 256;
    constexpr size_t kKept = 8;
    size_t sample = qHash(text.size());
    for (int i = 0; i < kSampled; ++i)
        sample = qHashMulti(sample, text[text.size() / kSampled * i].unicode(),
                            text[text.size() - 1 - i].unicode());
    struct Kept
    {
        const QChar* data;
        qsizetype size;
        size_t sample;
        QString font;
        LongLine line;
    };
    thread_local std::deque<Kept> kept;
    const QString fontKey = font.key();
    for (const Kept& line : kept) {
        if (line.data == text.data() && line.size == text.size() && line.sample == sample
            && line.font == fontKey)
            return line.line;
    }
    if (kept.size() == kKept)
        kept.pop_back();
    kept.push_front({text.data(), text.size(), sample, fontKey, LongLine(text, metrics)});
    return kept.front().line;
}

} // namespace

qreal TextWidth(const QFontMetricsF& metrics, const QString& text)
{
    return text.size() <= kLongText ? metrics.horizontalAdvance(text) : TextWidth(metrics, QStringView(text));
}

qreal TextWidth(const QFontMetricsF& metrics, QStringView text)
{
    if (text.size() <= kLongText)
        return metrics.horizontalAdvance(text.toString());
    qreal width = 0;
    MeasurePieces(text, metrics, [&](qsizetype, qreal sum) {
        width = sum;
        return sum <= kMaxCoordinate;
    });
    return width;
}

qsizetype Occurrences(QStringView text, QChar c)
{
    qsizetype count = 0;
    for (qsizetype at = text.indexOf(c); at >= 0; at = text.indexOf(c, at + 1))
        ++count;
    return count;
}

qsizetype LineCount(QStringView text)
{
    return Occurrences(text, u'\n') + 1;
}

QStringList FirstLines(QStringView text, qsizetype count, qsizetype cut)
{
    QStringList lines;
    for (qsizetype start = 0; lines.size() < count;) {
        const qsizetype end = text.indexOf(u'\n', start);
        lines.append(text.sliced(start, std::min((end < 0 ? text.size() : end) - start, cut)).toString());
        if (end < 0)
            break;
        start = end + 1;
    }
    return lines;
}

qsizetype ShowableLines(qreal lineHeight)
{
    return lineHeight > 0 ? qsizetype(std::ceil(kMaxCoordinate / lineHeight)) + 1 : 1;
}

QStringView ShownLine(QStringView text, const QFontMetricsF& metrics, qreal width)
{
    if (text.size() <= kLongText)
        return text;
    const qreal room = std::min(width, kMaxCoordinate);
    qsizetype shown = text.size();
    MeasurePieces(
        text, metrics,
        [&](qsizetype end, qreal sum) {
            shown = end;
            return sum <= room;
        },
        FirstPiece(metrics, room));
    return text.first(shown);
}

QStringView TextHead(QStringView text)
{
    if (text.size() <= kLongText)
        return text;
    return text.first(text[kLongText - 1].isHighSurrogate() ? kLongText - 1 : kLongText);
}

namespace {

template <class Metrics, class Width>
QString Elided(const Metrics& metrics, QStringView text, Width width)
{
    if (text.size() <= kLongText)
        return metrics.elidedText(text.toString(), Qt::ElideRight, width);
    // Given the ellipsis, Qt keeps it where the head fits and elides the head where it does not.
    QString head = TextHead(text).toString();
    head += u'\u2026';
    return metrics.elidedText(head, Qt::ElideRight, width);
}

} // namespace

QString ElidedText(const QFontMetrics& metrics, QStringView text, int width)
{
    return Elided(metrics, text, width);
}

QString ElidedText(const QFontMetricsF& metrics, QStringView text, qreal width)
{
    return Elided(metrics, text, width);
}

QString ElidedLine(const QFontMetrics& metrics, QStringView text)
{
    return ElidedText(metrics, text, kWidestShownLine * metrics.averageCharWidth());
}

namespace {

// Appends to shown the beginning of a long line that, wrapped at words to width, fills at least rows rows,
// and returns a number of rows that it fills at least; a short line whole, counted as one row. A row holds
// no more than width of words narrower than that, and a wider word takes a row of its own.
qsizetype AppendWrapped(QString& shown, QStringView line, const QFontMetricsF& metrics, qreal width,
                        qsizetype rows)
{
    if (line.size() <= kLongText) {
        shown += line;
        return 1;
    }
    const qreal rowWidth = width + metrics.horizontalAdvance(u' ');
    // A word of fewer characters than this is narrower than width, and is measured with its neighbours.
    const qsizetype narrow = qsizetype(width / std::max<qreal>(1, metrics.maxWidth()));
    qsizetype ownRows = 0;
    qreal filled = 0;
    qreal wide = 0;       // The width of the words that have rows of their own.
    qsizetype run = 0;    // Where the words that are not yet measured begin.
    qsizetype copied = 0; // How much of the line is in shown.
    const auto measure = [&](qsizetype end) {
        if (end > run)
            filled += TextWidth(metrics, line.sliced(run, end - run));
    };
    qsizetype start = 0;
    // Like a line that is not wrapped, it is laid out no further than kMaxCoordinate.
    while (start < line.size() && ownRows + qsizetype(filled / rowWidth) < rows
           && filled + wide <= kMaxCoordinate) {
        qsizetype end = line.indexOf(u' ', start);
        if (end < 0)
            end = line.size();
        if (end - start >= narrow) {
            // The blanks beside a wide word are left unmeasured, so that rows are never overcounted. Of a
            // long word only enough to fill its row is kept.
            measure(start - 1);
            shown += line.sliced(copied, start - copied);
            const QStringView word = ShownLine(line.sliced(start, end - start), metrics, width);
            shown += word;
            copied = end;
            run = end + 1;
            if (const qreal wordWidth = TextWidth(metrics, word);
                word.size() < end - start || wordWidth >= width) {
                ++ownRows;
                wide += wordWidth;
            } else {
                filled += wordWidth;
            }
        } else if (end - run >= kPiece) {
            measure(end);
            run = end;
        }
        start = end + 1;
    }
    const qsizetype stop = std::min(start, line.size());
    measure(stop);
    shown += line.sliced(copied, stop - copied);
    return std::max<qsizetype>(1, ownRows + qsizetype(filled / rowWidth));
}

} // namespace

QString ShownText(QStringView text, const QFontMetricsF& metrics, const QSizeF& room, bool wrap)
{
    if (text.size() <= kLongText)
        return text.toString();
    const qreal width = std::max<qreal>(room.width(), metrics.maxWidth());
    // One row more than fit, for the one that the bottom edge cuts.
    qsizetype rows = qsizetype(std::clamp(room.height() / metrics.lineSpacing(), 0.0, kMaxCoordinate)) + 2;
    QString shown;
    for (qsizetype start = 0; rows > 0 && start <= text.size();) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = text.size();
        const QStringView line = text.sliced(start, end - start);
        if (start > 0)
            shown += u'\n';
        if (wrap) {
            rows -= AppendWrapped(shown, line, metrics, width, rows);
        } else {
            shown += ShownLine(line, metrics, width);
            --rows;
        }
        start = end + 1;
    }
    return shown;
}

void DrawCaptionText(QPainter& painter, const QRectF& r, int flags, QStringView text)
{
    if (text.size() <= kLongText)
        return painter.drawText(r, flags, text.toString());
    // What lies beyond the device, or beyond the right or bottom edge of r where Qt cuts, is never laid out.
    const QRectF visible = VisibleArea(painter);
    const QFontMetricsF metrics(painter.font());
    const bool clipped = !(flags & Qt::TextDontClip);
    const qreal right = clipped ? std::min(visible.right(), r.right()) : visible.right();
    const qreal bottom = clipped ? std::min(visible.bottom(), r.bottom()) : visible.bottom();
    const QSizeF room(std::max<qreal>(0, right - r.left()), std::max<qreal>(0, bottom - r.top()));
    if (flags & Qt::TextSingleLine) {
        const int horizontal = flags & Qt::AlignHorizontal_Mask;
        const bool leftAligned = !(horizontal & (Qt::AlignHCenter | Qt::AlignRight));
        if (leftAligned && r.left() >= visible.left()) {
            painter.drawText(r, flags, ShownLine(text, metrics, room.width()).toString());
            return;
        }
        // Where the whole line would begin: Qt lets a centred or right-aligned line that is wider than r
        // begin left of it. What lies left of the device is skipped, and the rest drawn from where it begins.
        qreal left = r.left();
        std::pair<qsizetype, qreal> beginning;
        if (leftAligned) {
            beginning = Beginning(text, metrics, visible.left() - left);
        } else {
            const LongLine& line = MeasuredLine(text, painter.font(), metrics);
            left = horizontal & Qt::AlignRight ? r.right() - line.Width() : r.center().x() - line.Width() / 2;
            beginning = line.Beginning(text, metrics, visible.left() - left);
        }
        const auto [start, skipped] = beginning;
        left += skipped;
        painter.save();
        if (clipped)
            painter.setClipRect(r, Qt::IntersectClip);
        painter.drawText(QRectF(left, r.top(), std::max<qreal>(0, right - left), r.height()),
                         (flags & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft | Qt::TextDontClip,
                         ShownLine(text.sliced(start), metrics, right - left).toString());
        painter.restore();
        return;
    }
    const bool wrap = flags & (Qt::TextWordWrap | Qt::TextWrapAnywhere);
    painter.drawText(r, flags,
                     ShownText(text, metrics, {wrap ? r.width() : room.width(), room.height()}, wrap));
}

QStringList SplitUnescapedCommas(const QString& text)
{
    return FirstUnescapedItems(text, text.size() + 1);
}

QStringList FirstUnescapedItems(QStringView text, qsizetype count)
{
    QStringList items;
    for (CommaItems reader(text); !reader.AtEnd() && items.size() < count;)
        items.append(reader.Next());
    return items;
}

QString CommaItems::Next()
{
    // A comma separates unless a backslash escapes it or it would start its item.
    qsizetype end = m_text.size();
    for (qsizetype from = m_start + 1; from < m_text.size();) {
        const qsizetype comma = m_text.indexOf(u',', from);
        if (comma < 0)
            break;
        if (m_text[comma - 1] != u'\\') {
            end = comma;
            break;
        }
        from = comma + 1;
    }
    QString item = m_text.sliced(m_start, std::min(end - m_start, m_cut)).toString();
    m_start = end + 1;
    return item.replace(QLatin1String("\\,"), QLatin1String(","));
}

} // namespace kanvix
