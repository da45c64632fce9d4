#pragma once

#include "dialogs/OptionPage.h"

class QComboBox;
class QFontComboBox;
class QLabel;

namespace kanvix {

/// The language, which is asked for as soon as it is chosen, and the fonts, which are stored for the next
/// start.
class GeneralWidget : public OptionPage
{
    Q_OBJECT

public:
    explicit GeneralWidget(QWidget* parent);

    QString Title() const override;
    void UpdateLang() override;
    void Apply() override;
    void ApplyDefaults() override;

signals:
    void signal_ChangeLanguage(const QString& name);
    void signal_ChangeUIColor(int index);

private:
    void InitLanguage();
    void InitUIFont();
    void InitObjectFont();
    void ChooseLanguage(int index);

    QLabel* m_languageLabel;
    QComboBox* m_language;
    QLabel* m_uiFontLabel;
    QComboBox* m_uiFont;
    QLabel* m_objectFontLabel;
    QFontComboBox* m_objectFont;
    /// What the box showed at first: a stand-in, if the stored font is not installed.
    QString m_firstObjectFont;
};

} // namespace kanvix
