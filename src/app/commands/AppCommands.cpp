#include "app/commands/AppCommands.h"

#include "base/Identity.h"
#include "base/Lang.h"
#include "base/Preferences.h"
#include "base/Theme.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/OptionDlg.h"
#include "update/Installer.h"
#include "update/UpdateDlg.h"
#include "widgets/platform/OpenUrl.h"

#include <QApplication>

namespace kanvix {

AppCommands::AppCommands(const Workspace& workspace) : CommandFamily(workspace)
{
    RemoveOldUpdater();
}

void AppCommands::slot_Help()
{
    OpenUrl(QUrl::fromLocalFile(g_AppDir + "/readme.pdf"));
}

void AppCommands::slot_Feedback()
{
    OpenUrl(QString("%1/contact.html").arg(MakerSite()));
}

void AppCommands::slot_Updates()
{
    m_runUpdateOnClose = UpdateDlg(&m_window).exec() == QDialog::Accepted;
    if (m_runUpdateOnClose)
        m_window.close();
}

void AppCommands::HandOverToUpdate() const
{
    if (m_runUpdateOnClose)
        RunUpdater();
}

void AppCommands::slot_Preferences()
{
    OptionDlg dialog(&m_window);
    connect(&dialog, &OptionDlg::signal_ChangeUIColor, this, &AppCommands::slot_ChangeUIColor);
    connect(&dialog, &OptionDlg::signal_ChangeLanguage, this, &AppCommands::slot_ChangeLanguage);
    connect(this, &AppCommands::signal_UpdateLang, &dialog, &OptionDlg::slot_UpdateLang);
    dialog.exec();
}

void AppCommands::slot_About()
{
    AboutDlg(&m_window).exec();
}

void AppCommands::slot_ChangeUIColor(int index)
{
    if (index < int(Theme::Black) || index > int(Theme::Green))
        return;
    SetTheme(Theme(index));
    emit signal_UpdateStyle();
    for (QWidget* widget : QApplication::allWidgets())
        widget->update();
}

void AppCommands::slot_ChangeLanguage(const QString& name)
{
    const QList<Lang::Language> languages = Lang::Languages();
    if (const auto found = std::ranges::find(languages, name, &Lang::Language::name);
        found != languages.end())
        Lang::Use(found->code);
    emit signal_UpdateLang();
}

void AppCommands::SavePreferences() const
{
    INI::SetValue(settings::kLanguage, g_Language);
    INI::SetValue(settings::kUIColor, ThemeName(g_UIColor));
    INI::SetValue(settings::kPresentationWheel, int(g_PresentationWheelScrollZoom));
    INI::SetValue(settings::kPresentationHandCursor, g_PresentationHandCursor);
}

} // namespace kanvix
