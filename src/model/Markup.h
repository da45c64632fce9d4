#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPen>

#include <optional>

class QPainter;

namespace kanvix {

enum class MarkupStyle : quint8 { None, Bold, Italic, Gray, Underline, Link };

/// A piece of a word, without its markers.
struct TextRun
{
    MarkupStyle openStyle = MarkupStyle::None;
    MarkupStyle closeStyle = MarkupStyle::None;
    /// From the left end of its line.
    qreal x = 0;
    QString text = {};

    static TextRun Parse(QString piece);
};

/// Cuts a word behind every marker that follows a character other than a backslash.
QStringList SplitAtMarkers(const QString& word);

/// Draws caption lines with inline markup: *bold*, _italic_, -grey-, &underlined& and [link].
///
/// Styles are not nested. They live in the painter's font and pen, so one that is left open lasts until the
/// caller restores the painter.
class MarkupPainter
{
public:
    /// A closing marker goes back to the font and the pen that the painter has now.
    MarkupPainter(QPainter& painter, int align);

    /// Draws one caption line, wrapped at words, with its first baseline starting at the origin. Leaves the
    /// painter translated to the baseline below. Returns false, and stops, once that baseline lies below
    /// what can reach the device.
    bool DrawMarkupText(QStringView line, qreal maxWidth, bool bullet);

private:
    bool DrawMarkupLine(const QList<TextRun>& runs, qreal slack, bool bullet);
    /// Metrics of the font, kept while successive runs share it.
    const QFontMetricsF& Metrics(const QFont& font);
    void Open(MarkupStyle style);
    void Close(MarkupStyle style);

    QPainter& m_painter;
    const QFont m_font;
    const QPen m_pen;
    const QFontMetricsF m_metrics;
    const qreal m_space;
    const int m_align;
    QFont m_measuredFont;
    std::optional<QFontMetricsF> m_measured;
};

} // namespace kanvix
