#pragma once

#include <QFontMetricsF>

#include <array>
#include <vector>

namespace kanvix {

/// The advance of each UTF-16 unit in 64ths of a pixel, Qt's own unit, so that sums are exact. Units are read
/// from the font as they first occur; a high surrogate stands for its pair, and the low one adds nothing.
class UnitAdvances
{
public:
    explicit UnitAdvances(const QFontMetricsF& metrics) : m_metrics(metrics), m_advances(0x10000, kUnknown) {}

    /// The sum over a text of at most kMaxUnits.
    qint64 Sum(QStringView text)
    {
        Q_ASSERT(text.size() <= kMaxUnits);
        qint64 sum = KnownSum(text);
        if (sum >= kUnknown) {
            for (qsizetype i = 0; i < text.size(); ++i) {
                if (At(text, i) == kUnknown)
                    m_advances[text[i].unicode()] = Measure(text, i);
            }
            sum = KnownSum(text);
        }
        return sum;
    }

    qint64 At(QStringView text, qsizetype i) const { return m_advances[text[i].unicode()]; }

    static constexpr qsizetype kMaxUnits = 4096;

private:
    // Far above any known sum of kMaxUnits, and far below what kMaxUnits of it overflow.
    static constexpr qint64 kUnknown = qint64(1) << 50;

    qint64 KnownSum(QStringView text) const
    {
        // Four sums, which the processor adds side by side.
        std::array<qint64, 4> sums{};
        const char16_t* units = text.utf16();
        qsizetype i = 0;
        for (; i + 4 <= text.size(); i += 4) {
            for (int j = 0; j < 4; ++j)
                sums[j] += m_advances[units[i + j]];
        }
        for (; i < text.size(); ++i)
            sums[0] += m_advances[units[i]];
        return sums[0] + sums[1] + sums[2] + sums[3];
    }

    qint64 Measure(QStringView text, qsizetype i) const
    {
        if (text[i].isLowSurrogate())
            return 0;
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        return qRound64(m_metrics.horizontalAdvance(text.sliced(i, pair ? 2 : 1).toString()) * 64);
    }

    const QFontMetricsF& m_metrics;
    std::vector<qint64> m_advances;
};

} // namespace kanvix
