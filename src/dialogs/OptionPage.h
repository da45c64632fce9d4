#pragma once

#include <QWidget>

namespace kanvix {

/// A tab of the Preferences dialog. It starts from the present preferences and changes none by itself.
class OptionPage : public QWidget
{
public:
    using QWidget::QWidget;

    virtual QString Title() const = 0;
    /// Sets all texts, the first time too.
    virtual void UpdateLang() = 0;
    /// Makes the preferences what the controls show.
    virtual void Apply() = 0;
    /// Makes the preferences their defaults, whatever the controls show.
    virtual void ApplyDefaults() = 0;
};

} // namespace kanvix
