#include "canvas/commands/GeometrySnapshot.h"

namespace kanvix {

GeometrySnapshot::GeometrySnapshot(const MainDoc& doc, const ObjectList& objects)
{
    m_entries.reserve(objects.size());
    RecordWithMembers(objects);
    for (const GroupPtr& group : doc.EnteredGroups())
        Record(group);
}

void GeometrySnapshot::Restore() const
{
    for (const Entry& entry : m_entries) {
        entry.object->Object::SetRect(entry.rect); // A group must not scale: its members have entries too.
        entry.object->autoResize = entry.autoResize;
    }
}

void GeometrySnapshot::Record(const ObjectPtr& object)
{
    m_entries.push_back({object, object->Rect(), object->autoResize});
}

void GeometrySnapshot::RecordWithMembers(const ObjectList& objects)
{
    for (const ObjectPtr& object : objects) {
        Record(object);
        if (const GroupPtr group = AsGroup(object))
            RecordWithMembers(group->members);
    }
}

} // namespace kanvix
