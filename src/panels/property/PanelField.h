#pragma once

#include <QLineEdit>

namespace kanvix {

/// A line field of the property panel. What is typed counts however the field is left: its text is applied,
/// as by Return, when it loses the keys, and before whatever the user chooses elsewhere
/// (Property::EndFieldEdit). Revert puts back what it showed.
class PanelField : public QLineEdit
{
public:
    explicit PanelField(QWidget* parent);

    /// Applies the text, unless it is what the field last showed or applied.
    void Apply();
    /// Puts back the text that the field last showed or applied.
    void Revert() { setText(m_shown); }

protected:
    /// Shows the text as the element's own.
    void Show(const QString& text);
    /// The text as the field last showed or applied it.
    const QString& Shown() const { return m_shown; }
    /// Sends the text, which differs from the former one, or refuses it: Shown() then holds the text sent, or
    /// the former one.
    virtual bool Send(const QString& former) = 0;

    void focusOutEvent(QFocusEvent* event) override;

private:
    QString m_shown;
    /// A command that the text sends may make the panel apply its field again.
    bool m_applying = false;
};

} // namespace kanvix
