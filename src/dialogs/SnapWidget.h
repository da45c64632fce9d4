#pragma once

#include "base/Globals.h"
#include "dialogs/OptionPage.h"

class QButtonGroup;
class QLabel;
class QSlider;

namespace kanvix {

/// What dragged elements snap to, and from how far.
class SnapWidget : public OptionPage
{
public:
    explicit SnapWidget(QWidget* parent);

    QString Title() const override;
    void UpdateLang() override;
    void Apply() override;
    void ApplyDefaults() override;

private:
    void slot_ClickedType();
    SnapType Type() const;

    QLabel* m_typeLabel;
    /// A button's id is its SnapType.
    QButtonGroup* m_types;
    QLabel* m_hint;
    QLabel* m_rangeLabel;
    QLabel* m_leastLabel;
    QLabel* m_mostLabel;
    QSlider* m_range;
};

} // namespace kanvix
