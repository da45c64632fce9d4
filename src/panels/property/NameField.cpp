#include "panels/property/NameField.h"

#include "canvas/commands/PropertyCommands.h"

namespace kanvix {

NameField::NameField(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::returnPressed, this, &NameField::slot_NewDefineName);
}

void NameField::ShowName(const Object& object)
{
    m_name = NewDefineNameCommand::Get(object).value_or(QString());
    setText(m_name);
}

void NameField::slot_NewDefineName()
{
    if (text() == KindName(KindId::ObjectGroup))
        clear();
    else if (text() != m_name)
        emit signal_NewDefineName(text());
}

} // namespace kanvix
