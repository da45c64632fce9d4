#include "canvas/commands/ListCommand.h"

namespace kanvix {

ObjectList ListCommand::ObjectsOf(const Places& places)
{
    ObjectList objects(places.size());
    std::ranges::transform(places, objects.begin(), &Place::object);
    return objects;
}

ListCommand::Places ListCommand::RunOf(const ObjectList& objects, size_t firstIndex)
{
    Places places;
    places.reserve(objects.size());
    for (const ObjectPtr& object : objects)
        places.push_back({firstIndex++, object});
    return places;
}

void ListCommand::Apply()
{
    m_taken = TakeOut(Objects());
    const Places inserted = Replace(m_taken, Doc().CurrentObjects().size());
    PutIn(inserted);
    m_inserted = ObjectsOf(inserted);
    Exchanged(ObjectsOf(m_taken), m_inserted);
}

void ListCommand::Revert()
{
    TakeOut(m_inserted);
    PutIn(m_taken);
    Exchanged(m_inserted, ObjectsOf(m_taken));
}

ListCommand::Places ListCommand::TakeOut(const ObjectList& objects)
{
    QSet<const Object*> wanted;
    wanted.reserve(std::ssize(objects));
    for (const ObjectPtr& object : objects)
        wanted.insert(object.get());

    ObjectList& list = Doc().CurrentObjects();
    Places taken;
    for (size_t i = 0; i < list.size(); ++i) {
        if (wanted.contains(list[i].get()))
            taken.push_back({i, std::exchange(list[i], nullptr)});
    }
    std::erase(list, nullptr);
    return taken;
}

void ListCommand::PutIn(const Places& places)
{
    ObjectList& list = Doc().CurrentObjects();
    ObjectList merged;
    merged.reserve(list.size() + places.size());
    auto next = list.begin();
    for (const Place& place : places) {
        while (merged.size() < place.index && next != list.end())
            merged.push_back(std::move(*next++));
        merged.push_back(place.object);
    }
    std::move(next, list.end(), std::back_inserter(merged));
    list = std::move(merged);
}

} // namespace kanvix
