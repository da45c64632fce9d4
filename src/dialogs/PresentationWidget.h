#pragma once

#include "dialogs/OptionPage.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace kanvix {

/// What the wheel and the pointer do in a presentation. The application stores both when it ends.
class PresentationWidget : public OptionPage
{
public:
    explicit PresentationWidget(QWidget* parent);

    QString Title() const override;
    void UpdateLang() override;
    void Apply() override;
    void ApplyDefaults() override;

private:
    QLabel* m_wheelLabel;
    QComboBox* m_wheel;
    QCheckBox* m_handCursor;
};

} // namespace kanvix
