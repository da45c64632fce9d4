#include "panels/property/NameField.h"

#include "canvas/commands/PropertyCommands.h"
#include "model/Caption.h"

namespace kanvix {

void NameField::ShowName(const Object& object)
{
    const QString name = NewDefineNameCommand::Get(object).value_or(QString());
    // A field lays out all it holds: it holds the head of a long name, which stays whole unless it is edited.
    Show(TextHead(name).toString());
    if (text().size() < name.size())
        setCursorPosition(0); // Its beginning, rather than where the head was cut.
}

bool NameField::Send(const QString& /*former*/)
{
    if (text() == KindName(KindId::ObjectGroup)) {
        clear();
        return false;
    }
    emit signal_NewDefineName(text());
    return true;
}

} // namespace kanvix
