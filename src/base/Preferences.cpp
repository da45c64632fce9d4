#include "base/Preferences.h"

#include "base/Globals.h"
#include "base/Lang.h"
#include "base/Theme.h"

#include <QFont>
#include <QGuiApplication>
#include <QScreen>

namespace kanvix {

void LoadSettings()
{
    using namespace settings;

    Lang::Use(INI::Value(kLanguage));
    SetTheme(ThemeFromName(INI::Value(kUIColor)));
    g_UIFont = INI::Value(kUIFont);
    g_ObjectFont = INI::Value(kObjectFont);
    g_DockRight = INI::IntValue(kDockLeft) == 0;
    g_SideMode = SideMode::Objects;
    g_TemplateSource = TemplateSource::Samples;
    g_PresentationWheelScrollZoom = WheelAction(INI::IntValue(kPresentationWheel));
    g_PresentationHandCursor = INI::IntValue(kPresentationHandCursor) != 0;
    g_SnapType = SnapType(INI::IntValue(kSnapType));
    g_SnapRange = float(INI::IntValue(kSnapValue));

    const QScreen* screen = QGuiApplication::primaryScreen();
    g_DefaultPageSize = screen->size();
    g_FontScale = 96.0f / float(qRound(screen->logicalDotsPerInchX()));

    QFont::insertSubstitution(kObjectFont.fallback, "Comic Neue");
}

} // namespace kanvix
