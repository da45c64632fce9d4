#pragma once

// The commands that change which elements there are, and which of them can be selected.

#include "canvas/commands/ListCommand.h"

namespace kanvix {

/// Puts new elements on top and selects just them.
class AddCommand final : public ListCommand
{
public:
    AddCommand(MainDoc& doc, ObjectList objects);
    AddCommand(MainDoc& doc, const ObjectPtr& object) : AddCommand(doc, ObjectList{object}) {}

    bool IsAllowed() const override;

private:
    Places Replace(const Places& taken, size_t remaining) override;
    void Exchanged(const ObjectList& left, const ObjectList& entered) override;
};

/// Deletes the selection. Undo does not select it again.
class RemoveCommand final : public ListCommand
{
public:
    explicit RemoveCommand(MainDoc& doc);

private:
    Places Replace(const Places& taken, size_t remaining) override;
    void Exchanged(const ObjectList& left, const ObjectList& entered) override;
};

/// A change between groups and their members. What enters the list takes over the selection of what leaves.
class RegroupCommand : public ListCommand
{
protected:
    RegroupCommand(MainDoc& doc, ObjectList objects) : ListCommand(doc, std::move(objects), Effect::Refit) {}

private:
    void Exchanged(const ObjectList& left, const ObjectList& entered) final;
};

/// Makes the selection a new group on top.
class GroupCommand final : public RegroupCommand
{
public:
    explicit GroupCommand(MainDoc& doc);

    bool IsAllowed() const override;

private:
    Places Replace(const Places& taken, size_t remaining) override;

    const GroupPtr m_group = std::make_shared<ObjectGroup>();
};

/// Puts the members of each selected group where it stood.
class UnGroupCommand final : public RegroupCommand
{
public:
    explicit UnGroupCommand(MainDoc& doc);

private:
    Places Replace(const Places& taken, size_t remaining) override;
};

/// Whatever becomes locked, by redo or by undo, leaves the selection.
class LockCommand final : public PageCommand
{
public:
    LockCommand(MainDoc& doc, bool lock, const ObjectList& objects);

private:
    void Apply() override { SetLocked(m_lock); }
    void Revert() override { SetLocked(!m_lock); }
    void SetLocked(bool locked);

    const bool m_lock;
};

} // namespace kanvix
