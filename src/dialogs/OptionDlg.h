#pragma once

#include "widgets/MainDialog.h"

class QTabWidget;

namespace kanvix {

class DlgTitleWidget;
class OptionPage;

/// The Preferences dialog. Its opener carries out the two signals at once, and Cancel does not take them
/// back.
class OptionDlg : public MainDialog
{
    Q_OBJECT

public:
    explicit OptionDlg(QWidget* parent);

    /// Makes the preferences what the pages show.
    void accept() override;

    void slot_UpdateLang();

signals:
    /// With a name of Lang::Languages().
    void signal_ChangeLanguage(const QString& name);
    /// With the number of a Theme.
    void signal_ChangeUIColor(int index);

private:
    void slot_Default();

    DlgTitleWidget* m_banner;
    QTabWidget* m_tabs;
    QList<OptionPage*> m_pages;
    QPushButton* m_default;
    QDialogButtonBox* m_buttons;
};

} // namespace kanvix
