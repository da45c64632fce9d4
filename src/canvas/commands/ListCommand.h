#pragma once

#include "canvas/commands/PageCommand.h"

namespace kanvix {

/// A change of the list being edited: its elements are taken out, and the same or others are put in.
/// Either direction is one pass over the list.
class ListCommand : public PageCommand
{
protected:
    struct Place
    {
        size_t index;
        ObjectPtr object;
    };
    /// By rising index.
    using Places = std::vector<Place>;

    using PageCommand::PageCommand;

    /// What goes in and at which indexes of the finished list, given what came out and how many stayed.
    virtual Places Replace(const Places& taken, size_t remaining) = 0;
    /// Called after either direction with what left the list and what entered it.
    virtual void Exchanged(const ObjectList& /*left*/, const ObjectList& /*entered*/) {}

    static ObjectList ObjectsOf(const Places& places);
    /// The elements in a row from the index on.
    static Places RunOf(const ObjectList& objects, size_t firstIndex);

private:
    void Apply() final;
    void Revert() final;

    Places TakeOut(const ObjectList& objects);
    void PutIn(const Places& places);

    Places m_taken;
    ObjectList m_inserted;
};

} // namespace kanvix
