#include "model/Markup.h"

#include "base/Globals.h"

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

QStringList SplitAtMarkers(const QString& word)
{
    QStringList pieces;
    qsizetype start = 0;
    for (qsizetype i = 1; i < word.size(); ++i) {
        if (i > start && kMarkers.contains(word[i]) && word[i - 1] != '\\') {
            pieces.append(word.mid(start, i + 1 - start));
            start = i + 1;
        }
    }
    if (start < word.size())
        pieces.append(word.mid(start));
    return pieces;
}

MarkupPainter::MarkupPainter(QPainter& painter, int align)
    : m_painter(painter), m_font(painter.font()), m_pen(painter.pen()), m_metrics(m_font),
      m_space(m_metrics.horizontalAdvance(' ')), m_align(align)
{
}

void MarkupPainter::DrawMarkupText(const QString& line, qreal maxWidth, bool bullet)
{
    const qreal indent = bullet ? 4 * m_space : 0;
    m_painter.translate(indent, 0);

    QList<TextRun> runs;
    qreal x = 0;
    bool firstWord = true;
    for (const QString& word : line.split(' ')) {
        for (const QString& piece : SplitAtMarkers(word)) {
            TextRun run = TextRun::Parse(piece);
            const qreal width =
                QFontMetricsF(Opened(m_painter.font(), run.openStyle)).horizontalAdvance(run.text);
            if (!firstWord && !run.text.isEmpty() && x + width > maxWidth) {
                DrawMarkupLine(std::exchange(runs, {}), maxWidth - x, std::exchange(bullet, false));
                x = 0;
            }
            run.x = x;
            runs.append(run);
            x += width;
        }
        x += m_space;
        firstWord = false;
    }
    DrawMarkupLine(runs, maxWidth - x, bullet);
    m_painter.translate(-indent, 0);
}

void MarkupPainter::DrawMarkupLine(const QList<TextRun>& runs, qreal slack, bool bullet)
{
    const qreal shift = m_align == Qt::AlignRight ? slack : m_align == Qt::AlignHCenter ? slack / 2 : 0;
    if (bullet) {
        const qreal diameter = 2 * m_space / 3;
        m_painter.setBrush(m_painter.pen().color());
        m_painter.drawEllipse(
            QRectF(shift - m_space - diameter, -m_metrics.ascent() / 2, diameter, diameter));
    }
    for (const TextRun& run : runs) {
        Open(run.openStyle);
        // The blank carries an underline that stays open across the gap to the next word.
        const bool endsUnderline =
            run.closeStyle == MarkupStyle::Underline || run.closeStyle == MarkupStyle::Link;
        m_painter.drawText(QPointF(shift + run.x, 0), endsUnderline ? run.text : run.text + ' ');
        Close(run.closeStyle);
    }
    m_painter.translate(0, m_metrics.height());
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
