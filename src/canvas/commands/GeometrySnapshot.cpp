#include "canvas/commands/GeometrySnapshot.h"

#include "elements/text/TagCloud.h"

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
    for (const auto& [cloud, sizes] : m_tagSizes)
        cloud->tagFontSizes = sizes;
}

void GeometrySnapshot::Record(const ObjectPtr& object)
{
    m_entries.push_back({object, object->Rect(), object->autoResize});
    if (object->Kind() == KindId::TagCloud) {
        const auto cloud = std::static_pointer_cast<TagCloud>(object);
        m_tagSizes.emplace_back(cloud, cloud->tagFontSizes);
    }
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
