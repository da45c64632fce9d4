#include "panels/property/PanelField.h"

#include <QFocusEvent>
#include <QScopedValueRollback>

namespace kanvix {

PanelField::PanelField(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::returnPressed, this, &PanelField::Apply);
}

void PanelField::Apply()
{
    if (m_applying || text() == m_shown)
        return;
    const QScopedValueRollback applying(m_applying, true);
    const QString former = std::exchange(m_shown, text());
    if (!Send(former))
        m_shown = former;
}

void PanelField::Show(const QString& text)
{
    setText(text);
    m_shown = text;
}

void PanelField::focusOutEvent(QFocusEvent* event)
{
    // The field's own menu leaves the text being edited.
    if (event->reason() != Qt::PopupFocusReason)
        Apply();
    QLineEdit::focusOutEvent(event);
}

} // namespace kanvix
