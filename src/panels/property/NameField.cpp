#include "panels/property/NameField.h"

#include "canvas/commands/PropertyCommands.h"
#include "model/Caption.h"

namespace kanvix {

NameField::NameField(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::returnPressed, this, &NameField::slot_NewDefineName);
}

void NameField::ShowName(const Object& object)
{
    m_name = NewDefineNameCommand::Get(object).value_or(QString());
    // A field lays out all it holds: it holds the head of a long name, which stays whole unless it is edited.
    setText(TextHead(m_name).toString());
    if (text().size() < m_name.size())
        setCursorPosition(0); // Its beginning, rather than where the head was cut.
}

void NameField::slot_NewDefineName()
{
    if (text() == KindName(KindId::ObjectGroup))
        clear();
    else if (text() != TextHead(m_name))
        emit signal_NewDefineName(text());
}

} // namespace kanvix
