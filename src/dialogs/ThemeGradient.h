#pragma once

#include "base/Theme.h"

#include <QLinearGradient>

namespace kanvix {

/// The ground of the About box and the colour pop-up: the theme's light colour, fading to white.
inline QLinearGradient ThemeGradient()
{
    QLinearGradient gradient(0, 0, 0, 220);
    gradient.setStops({{0, g_UIColorSet.uiColor1}, {1, Qt::white}});
    return gradient;
}

} // namespace kanvix
