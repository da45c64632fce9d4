#include "canvas/CanvasMenu.h"

#include "base/Lang.h"
#include "canvas/commands/StructureCommands.h"

#include <ranges>

namespace kanvix {

CanvasMenu::CanvasMenu(MainDoc& doc, const CanvasActions& actions, QWidget* parent)
    : QMenu(parent), m_doc(doc), m_actions(actions)
{
}

CanvasMenu::~CanvasMenu()
{
    Highlight(nullptr);
}

void CanvasMenu::FillForPresentation()
{
    AddSection({m_actions.fullscreen});
}

void CanvasMenu::FillForEditing(const QPointF& point, bool addToSelection)
{
    ObjectList locked;
    ObjectList unselected;
    for (const ObjectPtr& object : m_doc.CurrentObjects() | std::views::reverse) {
        if (object->Rect().contains(point) && (object->locked || !m_doc.IsSelected(object)))
            (object->locked ? locked : unselected).push_back(object);
    }

    const CanvasActions& a = m_actions;
    if (m_doc.IsSelected(m_doc.FindObject(point))) {
        AddSection({a.cut, a.copy, a.paste, a.pasteInPlace, a.remove, a.duplicate});
        AddSection({a.selectAll, a.deselect, a.invertSelection});
        AddSection({a.group, a.ungroup});
        AddSection({a.lock, a.unlockAll});
        AddSection({a.front, a.back, a.forward, a.backward});
    } else {
        AddSection({a.paste, a.pasteInPlace});
        AddSection({a.selectAll, a.deselect, a.invertSelection});
    }
    AddObjectMenu(addToSelection ? Lang::Get(Lang::MainWindow, "Add to selection")
                                 : Lang::Get(Lang::MainWindow, "Select"),
                  unselected,
                  [this, addToSelection](const ObjectPtr& object) { Select(object, addToSelection); });
    AddObjectMenu(Lang::Get(Lang::MainWindow, "Unlock"), locked,
                  [this](const ObjectPtr& object) { Push<LockCommand>(m_doc, false, ObjectList{object}); });
}

void CanvasMenu::AddSection(std::initializer_list<QAction*> actions)
{
    if (!isEmpty())
        addSeparator();
    for (QAction* action : actions) {
        if (action)
            addAction(action);
    }
}

void CanvasMenu::AddObjectMenu(const QString& title, const ObjectList& objects,
                               const std::function<void(const ObjectPtr&)>& choose)
{
    addSeparator();
    QMenu* menu = addMenu(title);
    menu->setEnabled(!objects.empty());
    for (const ObjectPtr& object : objects) {
        const QAction* entry = menu->addAction(object->Name().replace('&', "&&"));
        connect(entry, &QAction::hovered, this, [this, object] { Highlight(object); });
        connect(entry, &QAction::triggered, this, [choose, object] { choose(object); });
    }
}

void CanvasMenu::Highlight(const ObjectPtr& object)
{
    for (const ObjectPtr& changed : {std::exchange(m_doc.hoverObject, object), object}) {
        if (changed)
            m_doc.UpdateView(*changed);
    }
}

void CanvasMenu::Select(const ObjectPtr& object, bool add)
{
    if (!add) {
        m_doc.UpdateView(m_doc.SelectedObjects());
        m_doc.ClearSelection();
    }
    m_doc.AddToSelection(object, true);
    m_doc.UpdateView(*object);
    m_doc.UpdateProperty();
}

} // namespace kanvix
