#include "dialogs/OptionDlg.h"

#include "base/Lang.h"
#include "dialogs/GeneralWidget.h"
#include "dialogs/PresentationWidget.h"
#include "dialogs/SnapWidget.h"
#include "widgets/DlgTitleWidget.h"

#include <QGridLayout>
#include <QPushButton>
#include <QTabWidget>

namespace kanvix {

OptionDlg::OptionDlg(QWidget* parent)
    : MainDialog(parent), m_banner(new DlgTitleWidget(this)), m_tabs(new QTabWidget(this))
{
    auto* general = new GeneralWidget(this);
    connect(general, &GeneralWidget::signal_ChangeLanguage, this, &OptionDlg::signal_ChangeLanguage);
    connect(general, &GeneralWidget::signal_ChangeUIColor, this, &OptionDlg::signal_ChangeUIColor);
    m_pages = {general, new PresentationWidget(this), new SnapWidget(this)};
    for (OptionPage* page : m_pages)
        m_tabs->addTab(page, {});

    m_default = new QPushButton(this);
    connect(m_default, &QPushButton::clicked, this, &OptionDlg::slot_Default);
    m_buttons = MakeButtonBox({}, {}); // All texts come from slot_UpdateLang().

    auto* cells = new QGridLayout;
    cells->setContentsMargins(10, 10, 10, 10);
    cells->addWidget(m_tabs, 0, 0, 1, 2);
    cells->addWidget(m_default, 1, 0, Qt::AlignLeft);
    cells->addWidget(m_buttons, 1, 1, Qt::AlignRight);

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(m_banner);
    box->addLayout(cells);
    // Not a size fixed once, which the texts of another language could outgrow.
    box->setSizeConstraint(QLayout::SetFixedSize);

    slot_UpdateLang();
    m_banner->setFocus();
}

void OptionDlg::slot_UpdateLang()
{
    m_banner->UpdateLang();
    setWindowTitle(Lang::Get(Lang::Option, "Preferences"));
    for (OptionPage* page : m_pages) {
        m_tabs->setTabText(m_tabs->indexOf(page), page->Title());
        page->UpdateLang();
    }
    m_default->setText(Lang::Get(Lang::Option, "Default"));
    m_buttons->button(QDialogButtonBox::Ok)->setText(Lang::Get(Lang::Option, "OK"));
    m_buttons->button(QDialogButtonBox::Cancel)->setText(Lang::Get(Lang::Option, "Cancel"));
}

void OptionDlg::accept()
{
    for (OptionPage* page : m_pages)
        page->Apply();
    MainDialog::accept();
}

void OptionDlg::slot_Default()
{
    for (OptionPage* page : m_pages)
        page->ApplyDefaults();
    MainDialog::accept();
}

} // namespace kanvix
