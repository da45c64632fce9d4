#include "model/Markup.h"

#include "base/Globals.h"
#include "model/Caption.h"
#include "model/Geometry.h"

#include <QPainter>

namespace kanvix {
namespace {

// In the order of MarkupStyle, from Bold on.
constexpr QStringView kOpeners = u"*_-&[";
constexpr QStringView kClosers = u"*_-&]";
constexpr QStringView kMarkers = u"*_-&[]";

MarkupStyle StyleOf(QChar marker, QStringView markers)
{
    return MarkupStyle(markers.indexOf(marker) + 1);
}

QFont Opened(QFont font, MarkupStyle style)
{
    if (style == MarkupStyle::Bold)
        font.setBold(true);
    else if (style == MarkupStyle::Italic)
        font.setItalic(true);
    else if (style == MarkupStyle::Underline || style == MarkupStyle::Link)
        font.setUnderline(true);
    return font;
}

} // namespace

TextRun TextRun::Parse(QString piece)
{
    TextRun run;
    if (!piece.isEmpty())
        run.openStyle = StyleOf(piece.front(), kOpeners);
    if (run.openStyle != MarkupStyle::None)
        piece.remove(0, 1);
    if (!piece.isEmpty() && !QStringView(piece).chopped(1).endsWith('\\'))
        run.closeStyle = StyleOf(piece.back(), kClosers);
    if (run.closeStyle != MarkupStyle::None)
        piece.chop(1);
    if (piece.contains('\\')) {
        for (const QChar marker : kMarkers)
            piece.replace(QString('\\') + marker, marker);
    }
    run.text = piece;
    return run;
}

namespace {

// The end of the piece of word that starts at start: behind the next marker that follows a character other
// than a backslash, or the end of the word.
qsizetype PieceEnd(QStringView word, qsizetype start)
{
    for (qsizetype i = std::max<qsizetype>(start + 1, 1); i < word.size(); ++i) {
        if (kMarkers.contains(word[i]) && word[i - 1] != '\\')
            return i + 1;
    }
    return word.size();
}

} // namespace

QStringList SplitAtMarkers(const QString& word)
{
    QStringList pieces;
    for (qsizetype start = 0; start < word.size();) {
        const qsizetype end = PieceEnd(word, start);
        pieces.append(word.mid(start, end - start));
        start = end;
    }
    return pieces;
}

MarkupPainter::MarkupPainter(QPainter& painter, int align)
    : m_painter(painter), m_font(painter.font()), m_pen(painter.pen()), m_metrics(m_font),
      m_space(m_metrics.horizontalAdvance(' ')), m_align(align)
{
}

bool MarkupPainter::DrawMarkupText(QStringView line, qreal maxWidth, bool bullet)
{
    const qreal indent = bullet ? 4 * m_space : 0;
    m_painter.translate(indent, 0);

    // Words are taken one at a time, so that a long line is laid out only down to the last row that shows.
    QList<TextRun> runs;
    qreal x = 0;
    bool firstWord = true;
    bool more = true;
    for (qsizetype start = 0; more && start <= line.size();) {
        qsizetype end = line.indexOf(u' ', start);
        if (end < 0)
            end = line.size();
        const QStringView word = line.sliced(start, end - start);
        for (qsizetype from = 0; more && from < word.size();) {
            const qsizetype to = PieceEnd(word, from);
            TextRun run = TextRun::Parse(word.sliced(from, to - from).toString());
            from = to;
            const qreal width = TextWidth(Metrics(Opened(m_painter.font(), run.openStyle)), run.text);
            if (!firstWord && !run.text.isEmpty() && x + width > maxWidth) {
                more = DrawMarkupLine(std::exchange(runs, {}), maxWidth - x, std::exchange(bullet, false));
                x = 0;
            }
            run.x = x;
            runs.append(run);
            x += width;
        }
        x += m_space;
        firstWord = false;
        start = end + 1;
    }
    if (more)
        more = DrawMarkupLine(runs, maxWidth - x, bullet);
    m_painter.translate(-indent, 0);
    return more;
}

bool MarkupPainter::DrawMarkupLine(const QList<TextRun>& runs, qreal slack, bool bullet)
{
    // A row that cannot reach the device is only laid out, and its styles opened and closed.
    const QRectF visible = VisibleArea(m_painter);
    const bool shows =
        !visible.isEmpty() && visible.top() <= m_metrics.height() && visible.bottom() >= -m_metrics.height();
    const qreal shift = m_align == Qt::AlignRight ? slack : m_align == Qt::AlignHCenter ? slack / 2 : 0;
    if (bullet && shows) {
        const qreal diameter = 2 * m_space / 3;
        m_painter.setBrush(m_painter.pen().color());
        m_painter.drawEllipse(
            QRectF(shift - m_space - diameter, -m_metrics.ascent() / 2, diameter, diameter));
    }
    for (const TextRun& run : runs) {
        Open(run.openStyle);
        if (shows) {
            // The blank carries an underline that stays open across the gap to the next word.
            const bool endsUnderline =
                run.closeStyle == MarkupStyle::Underline || run.closeStyle == MarkupStyle::Link;
            const QPointF origin(shift + run.x, 0);
            const QString text = endsUnderline ? run.text : run.text + ' ';
            if (text.size() <= kLongText)
                m_painter.drawText(origin, text);
            else
                m_painter.drawText(
                    origin,
                    ShownLine(text, Metrics(m_painter.font()), visible.right() - origin.x()).toString());
        }
        Close(run.closeStyle);
    }
    m_painter.translate(0, m_metrics.height());
    // The origin is now on the baseline of the row to come.
    const QRectF below = VisibleArea(m_painter);
    return !below.isEmpty() && below.bottom() >= -m_metrics.height();
}

const QFontMetricsF& MarkupPainter::Metrics(const QFont& font)
{
    if (!m_measured || m_measuredFont != font) {
        m_measuredFont = font;
        m_measured.emplace(font);
    }
    return *m_measured;
}

void MarkupPainter::Open(MarkupStyle style)
{
    if (style == MarkupStyle::None)
        return;
    m_painter.setFont(Opened(m_painter.font(), style));
    if (style == MarkupStyle::Gray)
        m_painter.setPen(Qt::gray);
    else if (style == MarkupStyle::Link)
        m_painter.setPen(g_LinkColor);
}

void MarkupPainter::Close(MarkupStyle style)
{
    if (style == MarkupStyle::None)
        return;
    QFont font = m_painter.font();
    if (style == MarkupStyle::Bold)
        font.setBold(m_font.bold());
    else if (style == MarkupStyle::Italic)
        font.setItalic(m_font.italic());
    else if (style != MarkupStyle::Gray)
        font.setUnderline(m_font.underline());
    m_painter.setFont(font);
    if (style == MarkupStyle::Gray || style == MarkupStyle::Link)
        m_painter.setPen(m_pen);
}

} // namespace kanvix
