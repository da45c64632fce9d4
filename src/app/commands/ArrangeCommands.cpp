#include "app/commands/ArrangeCommands.h"

#include "canvas/commands/OrderCommands.h"
#include "canvas/commands/StructureCommands.h"

namespace kanvix {
namespace {

template <class Command>
void Restack(MainDoc& doc)
{
    if (Command::WouldMove(doc))
        Push<Command>(doc);
}

} // namespace

void ArrangeCommands::slot_Group()
{
    if (!m_doc.SelectedObjects().empty())
        Push<GroupCommand>(m_doc);
}

void ArrangeCommands::slot_Ungroup()
{
    if (std::ranges::count(m_doc.SelectedObjects(), KindId::ObjectGroup, &Object::Kind) > 0)
        Push<UnGroupCommand>(m_doc);
}

void ArrangeCommands::slot_Lock()
{
    if (!m_doc.SelectedObjects().empty())
        Push<LockCommand>(m_doc, true, m_doc.SelectedObjects());
}

void ArrangeCommands::slot_UnlockAll()
{
    const ObjectList locked =
        Filtered(m_doc.CurrentObjects(), [](const ObjectPtr& object) { return object->locked; });
    if (!locked.empty())
        Push<LockCommand>(m_doc, false, locked);
}

void ArrangeCommands::slot_Front()
{
    Restack<FrontCommand>(m_doc);
}

void ArrangeCommands::slot_Back()
{
    Restack<BackCommand>(m_doc);
}

void ArrangeCommands::slot_Forward()
{
    Restack<ForwardCommand>(m_doc);
}

void ArrangeCommands::slot_Backward()
{
    Restack<BackwardCommand>(m_doc);
}

} // namespace kanvix
