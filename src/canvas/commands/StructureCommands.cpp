#include "canvas/commands/StructureCommands.h"

namespace kanvix {
namespace {

// How many groups may still lie inside each other in the list being edited.
qsizetype DepthLeft(const MainDoc& doc)
{
    return kMaxGroupDepth - std::ssize(doc.EnteredGroups());
}

} // namespace

AddCommand::AddCommand(MainDoc& doc, ObjectList objects) : ListCommand(doc, std::move(objects), Effect::Refit)
{
}

bool AddCommand::IsAllowed() const
{
    return GroupDepth(Objects()) <= DepthLeft(Doc());
}

ListCommand::Places AddCommand::Replace(const Places& /*taken*/, size_t remaining)
{
    return RunOf(Objects(), remaining);
}

void AddCommand::Exchanged(const ObjectList& left, const ObjectList& entered)
{
    if (entered.empty()) {
        Doc().Deselect(left);
    } else {
        Doc().UpdateView(Doc().SelectedObjects());
        Doc().ClearSelection();
        Doc().AddToSelection(entered, false);
    }
    Doc().UpdateProperty();
}

RemoveCommand::RemoveCommand(MainDoc& doc) : ListCommand(doc, doc.SelectedObjects(), Effect::Refit) {}

ListCommand::Places RemoveCommand::Replace(const Places& /*taken*/, size_t /*remaining*/)
{
    return {};
}

void RemoveCommand::Exchanged(const ObjectList& left, const ObjectList& /*entered*/)
{
    Doc().Deselect(left);
    Doc().UpdateProperty();
}

void RegroupCommand::Exchanged(const ObjectList& left, const ObjectList& entered)
{
    Doc().Deselect(left);
    Doc().AddToSelection(entered, true);
    // Members of a fixed size can reach out of a group that has been scaled down.
    Doc().UpdateView(left);
    Doc().UpdateView(entered);
    Doc().UpdateProperty();
}

GroupCommand::GroupCommand(MainDoc& doc) : RegroupCommand(doc, doc.SelectedObjects()) {}

bool GroupCommand::IsAllowed() const
{
    return GroupDepth(Objects()) + 1 <= DepthLeft(Doc());
}

ListCommand::Places GroupCommand::Replace(const Places& taken, size_t remaining)
{
    m_group->members = ObjectsOf(taken);
    m_group->UpdateBounds();
    return {{remaining, m_group}};
}

UnGroupCommand::UnGroupCommand(MainDoc& doc) : RegroupCommand(doc, Filtered(doc.SelectedObjects(), AsGroup))
{
}

ListCommand::Places UnGroupCommand::Replace(const Places& taken, size_t /*remaining*/)
{
    Places places;
    for (size_t groupsBelow = 0; const auto& [index, group] : taken) {
        const size_t othersBelow = index - groupsBelow++;
        for (const ObjectPtr& member : AsGroup(group)->members)
            places.push_back({othersBelow + places.size(), member});
    }
    return places;
}

LockCommand::LockCommand(MainDoc& doc, bool lock, const ObjectList& objects)
    : PageCommand(doc, Filtered(objects, [lock](const ObjectPtr& object) { return object->locked != lock; }),
                  Effect::Repaint),
      m_lock(lock)
{
}

void LockCommand::SetLocked(bool locked)
{
    for (const ObjectPtr& object : Objects())
        object->locked = locked;
    if (locked) {
        Doc().Deselect(Objects());
        Doc().UpdateProperty();
    }
}

} // namespace kanvix
