#pragma once

#include "app/commands/CommandFamily.h"

namespace kanvix {

/// The commands that concern the program, not the document.
class AppCommands : public CommandFamily
{
    Q_OBJECT

public:
    explicit AppCommands(const Workspace& workspace);

    void slot_Help();
    void slot_Feedback();
    void slot_Updates();
    void slot_Preferences();
    void slot_About();
    void slot_Exit() { m_window.close(); }

    /// Takes the number of a Theme, and ignores any other.
    void slot_ChangeUIColor(int index);
    /// Takes a language's own name.
    void slot_ChangeLanguage(const QString& name);

    /// For the moment when the window closes: starts the installer, if the user has asked for that.
    void HandOverToUpdate() const;
    void SavePreferences() const;

signals:
    void signal_UpdateLang();
    void signal_UpdateStyle();

private:
    bool m_runUpdateOnClose = false;
};

} // namespace kanvix
