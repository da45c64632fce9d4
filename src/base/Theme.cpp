#include "base/Theme.h"

namespace kanvix {
namespace {

constexpr struct
{
    const char* name;
    UIColorSet colors;
} kThemes[] = {
    {"Black", {{255, 255, 255}, {230, 230, 244}, {80, 80, 80}, {20, 20, 20}, {40, 40, 40}}},
    {"Blue", {{235, 239, 249}, {194, 207, 241}, {80, 80, 120}, {20, 20, 30}, {40, 40, 60}}},
    {"Green", {{190, 210, 120}, {106, 160, 40}, {50, 80, 70}, {20, 50, 30}, {20, 50, 30}}},
};

} // namespace

constinit Theme g_UIColor = Theme::Black;
constinit UIColorSet g_UIColorSet = kThemes[0].colors;

void SetTheme(Theme theme)
{
    g_UIColor = theme;
    g_UIColorSet = kThemes[int(theme)].colors;
}

QString ThemeName(Theme theme)
{
    return kThemes[int(theme)].name;
}

Theme ThemeFromName(const QString& name)
{
    for (int i = 0; i < std::ssize(kThemes); ++i) {
        if (name == kThemes[i].name)
            return Theme(i);
    }
    return Theme::Black;
}

} // namespace kanvix
