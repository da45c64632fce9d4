#pragma once

#include <QFontMetricsF>
#include <QStringList>

namespace kanvix {

/// Flags for drawing one line of text.
inline constexpr int kTextCentered = int(Qt::AlignCenter) | Qt::TextSingleLine;
inline constexpr int kTextLeft = int(Qt::AlignLeft | Qt::AlignVCenter) | Qt::TextSingleLine;

/// The font of a new element.
QFont DefaultCaptionFont();

/// Gives the font the point size at which a caption of that size is equally large on every screen.
void ScaleFont(QFont& font, int size);

/// The font's height and a third.
float LineHeight(const QFontMetricsF& metrics);
QSizeF TextSize(const QFontMetricsF& metrics, const QString& text);

/// The items of a comma list, of which there is always one. A comma separates unless it follows a backslash,
/// which escapes it, or would be the first character of its item.
QStringList SplitUnescapedCommas(const QString& text);

} // namespace kanvix
