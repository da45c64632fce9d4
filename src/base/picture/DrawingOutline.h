#pragma once

// What the paths of a drawing cost Qt's rasterizer, measured from their text before anything is drawn.

#include <QStringView>

#include <cmath>
#include <optional>

namespace kanvix {

// Reads the numbers of a list, a path's data or a transform's arguments, one at a time.
class Numbers
{
public:
    /// Blanks and commas, which stand between numbers.
    static bool IsSeparator(QChar c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ','; }

    explicit Numbers(QStringView text) : m_text(text) {}

    /// The letter that stands next, past blanks and commas, or none.
    QChar Letter()
    {
        SkipBlanks();
        return m_at < m_text.size() && m_text[m_at].isLetter() ? m_text[m_at] : QChar();
    }
    void Skip() { ++m_at; }
    /// The next number; none at a letter, at the end or at what is no number.
    std::optional<double> Next()
    {
        SkipBlanks();
        const qsizetype start = m_at;
        const auto digits = [&] {
            while (m_at < m_text.size() && m_text[m_at].isDigit())
                ++m_at;
        };
        if (m_at < m_text.size() && (m_text[m_at] == '-' || m_text[m_at] == '+'))
            ++m_at;
        digits();
        if (m_at < m_text.size() && m_text[m_at] == '.') {
            ++m_at;
            digits();
        }
        if (m_at > start && m_at < m_text.size() && (m_text[m_at] == 'e' || m_text[m_at] == 'E')) {
            ++m_at;
            if (m_at < m_text.size() && (m_text[m_at] == '-' || m_text[m_at] == '+'))
                ++m_at;
            digits();
        }
        bool ok = false;
        const double value = m_text.sliced(start, m_at - start).toDouble(&ok);
        if (ok)
            return value;
        m_at = start;
        return std::nullopt;
    }
    bool AtEnd()
    {
        SkipBlanks();
        return m_at >= m_text.size();
    }

private:
    void SkipBlanks()
    {
        while (m_at < m_text.size() && IsSeparator(m_text[m_at]))
            ++m_at;
    }

    QStringView m_text;
    qsizetype m_at = 0;
};

// The points that a path passes, its control points included, which its edges do not leave.
struct Outline
{
    qint64 points = 0;
    double across = 0, down = 0;
    double left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
    double x = 0, y = 0;

    void To(double toX, double toY)
    {
        if (points++ > 0) {
            across += std::abs(toX - x);
            down += std::abs(toY - y);
        }
        x = toX;
        y = toY;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    /// How often the edges cross the height times how much of the width they span, whichever way it is
    /// turned, for a drawing of that size.
    double Sweeps(double width, double height) const
    {
        if (points < 2)
            return 0;
        return std::max(down * (right - left), across * (bottom - top)) / (width * height);
    }
};

/// The outline of a list of points, as polylines and polygons hold them.
Outline PointsOutline(QStringView text);
/// The outline of a path's data, through its control points.
Outline PathOutline(QStringView data);
/// How much a transform may stretch what it draws, at most.
double Stretch(QStringView transform);

} // namespace kanvix
