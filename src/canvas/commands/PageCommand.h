#pragma once

#include "canvas/commands/GeometrySnapshot.h"

namespace kanvix {

/// What a command does to its elements, and so what has to follow it.
enum class Effect {
    /// Nothing that the canvas shows.
    Unseen,
    /// Their look.
    Repaint,
    /// Their extent, which the entered groups and the page follow. Undo puts every rectangle back.
    Refit,
    /// As Refit, and the whole canvas is repainted.
    RefitAll,
};

/// The base of the undoable changes to elements of the current page. It repaints and refits once for all.
///
/// A constructor only notes which elements are meant. Their state is read in Apply(), since until the push
/// they may still show a drag or a preview.
class PageCommand : public QUndoCommand
{
public:
    void redo() final;
    void undo() final;

    /// False when the result would be a page that cannot be stored.
    virtual bool IsAllowed() const { return true; }
    /// False when it would leave every element as it is. Read before the push, so no preview may be shown.
    virtual bool Changes() const { return true; }

protected:
    PageCommand(MainDoc& doc, ObjectList objects, Effect effect);

    virtual void Apply() = 0;
    /// Takes back what Apply() did, apart from the geometry.
    virtual void Revert() {}

    MainDoc& Doc() const { return m_doc; }
    const ObjectList& Objects() const { return m_objects; }

private:
    bool Refits() const { return m_effect == Effect::Refit || m_effect == Effect::RefitAll; }
    GeometrySnapshot PresentGeometry() const;
    void RepaintObjects() const;
    void ShowResult() const;

    MainDoc& m_doc;
    const ObjectList m_objects;
    const Effect m_effect;
    /// As it was before the command while that is done, and as it was after it while it is undone. Redo needs
    /// this too, since a tag cloud fits itself at random.
    GeometrySnapshot m_otherGeometry;
};

/// The elements that pass the test, in their order.
ObjectList Filtered(const ObjectList& objects, const auto& test)
{
    ObjectList passed;
    std::ranges::copy_if(objects, std::back_inserter(passed),
                         [&](const ObjectPtr& object) { return bool(test(object)); });
    return passed;
}

/// Builds a command and makes it the newest step of the current page's history, if it is allowed and changes
/// something.
template <class Command, class... Arguments>
bool Push(MainDoc& doc, Arguments&&... arguments)
{
    auto command = std::make_unique<Command>(doc, std::forward<Arguments>(arguments)...);
    if (!command->IsAllowed() || !command->Changes())
        return false;
    doc.PushCommand(std::move(command));
    return true;
}

} // namespace kanvix
