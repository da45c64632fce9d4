#include "dialogs/GeneralWidget.h"

#include "base/Globals.h"
#include "base/Lang.h"
#include "base/Preferences.h"
#include "base/Theme.h"
#include "widgets/OptionSeparator.h"

#include <QBoxLayout>
#include <QFontComboBox>
#include <QLabel>

namespace kanvix {
namespace {

QString WithRestartHint(const QString& caption)
{
    return caption
           + QString(" <font color=gray>(%1)</font>").arg(Lang::Get(Lang::Option, "Restart app to apply"));
}

} // namespace

GeneralWidget::GeneralWidget(QWidget* parent)
    : OptionPage(parent), m_languageLabel(new QLabel(this)), m_language(new QComboBox(this)),
      m_uiFontLabel(new QLabel(this)), m_uiFont(new QComboBox(this)), m_objectFontLabel(new QLabel(this)),
      m_objectFont(new QFontComboBox(this))
{
    InitLanguage();
    InitUIFont();
    InitObjectFont();

    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(10, 10, 10, 10);
    rows->addWidget(m_languageLabel);
    rows->addWidget(m_language, 0, Qt::AlignLeft);
    rows->addWidget(new OptionSeparator(this));
    rows->addWidget(m_uiFontLabel);
    rows->addWidget(m_uiFont, 0, Qt::AlignLeft);
    rows->addWidget(new OptionSeparator(this));
    rows->addWidget(m_objectFontLabel);
    rows->addWidget(m_objectFont, 0, Qt::AlignLeft);
    rows->addSpacing(64);
    rows->addStretch(1);
}

void GeneralWidget::InitLanguage()
{
    for (const auto& [code, name] : Lang::Languages())
        m_language->addItem(name, code);
    m_language->setCurrentIndex(std::max(0, m_language->findData(g_Language)));
    // Unlike a change of the index, this also lets the first entry be chosen while it stands for an unknown
    // code.
    connect(m_language, &QComboBox::activated, this, &GeneralWidget::ChooseLanguage);
}

// Both boxes show what is stored, not what is in use: a choice that awaits the restart is not lost.
void GeneralWidget::InitUIFont()
{
    m_uiFont->addItems({"System Default", "Microsoft JhengHei", "Arial"});
    m_uiFont->setCurrentText(INI::Value(settings::kUIFont));
}

void GeneralWidget::InitObjectFont()
{
    m_objectFont->setEditable(false);
    m_objectFont->setMaxVisibleItems(10);
    m_objectFont->setCurrentFont(QFont(INI::Value(settings::kObjectFont)));
    m_firstObjectFont = m_objectFont->currentText();
}

void GeneralWidget::ChooseLanguage(int index)
{
    if (m_language->itemData(index) != g_Language)
        emit signal_ChangeLanguage(m_language->itemText(index));
}

QString GeneralWidget::Title() const
{
    return Lang::Get(Lang::Option, "General");
}

void GeneralWidget::UpdateLang()
{
    m_languageLabel->setText(Lang::Get(Lang::Option, "Language:"));
    m_uiFontLabel->setText(WithRestartHint(Lang::Get(Lang::Option, "UI Font:")));
    m_objectFontLabel->setText(WithRestartHint(Lang::Get(Lang::Option, "Object Font:")));
}

void GeneralWidget::Apply()
{
    INI::SetValue(settings::kUIFont, m_uiFont->currentText());
    if (m_objectFont->currentText() != m_firstObjectFont)
        INI::SetValue(settings::kObjectFont, m_objectFont->currentText());
}

void GeneralWidget::ApplyDefaults()
{
    ChooseLanguage(m_language->findData(settings::kLanguage.fallback));
    if (g_UIColor != Theme::Black)
        emit signal_ChangeUIColor(int(Theme::Black));
    for (const Setting& font : {settings::kUIFont, settings::kObjectFont})
        INI::SetValue(font, font.fallback);
}

} // namespace kanvix
