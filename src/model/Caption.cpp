#include "model/Caption.h"

#include "base/Globals.h"
#include "model/Object.h"

#include <cmath>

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
    return {metrics.horizontalAdvance(text), LineHeight(metrics)};
}

QStringList SplitUnescapedCommas(const QString& text)
{
    QStringList items;
    qsizetype start = 0;
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (i > start && text[i] == ',' && text[i - 1] != '\\') {
            items.append(text.mid(start, i - start));
            start = i + 1;
        }
    }
    items.append(text.mid(start));
    return items.replaceInStrings(u"\\,", u",");
}

} // namespace kanvix
