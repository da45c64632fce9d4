#pragma once

#include <QColor>
#include <QString>

namespace kanvix {

enum class Theme { Black, Blue, Green };

/// The colours of a theme: two light ones, a middle one and two dark ones.
struct UIColorSet
{
    QColor uiColor1;
    QColor uiColor2;
    QColor uiColor3;
    QColor uiColor4;
    QColor uiColor5;
};

/// Both are changed by SetTheme() only.
extern Theme g_UIColor;
extern UIColorSet g_UIColorSet;

void SetTheme(Theme theme);
/// The name under which the settings store a theme.
QString ThemeName(Theme theme);
/// Black for an unknown name.
Theme ThemeFromName(const QString& name);

} // namespace kanvix
