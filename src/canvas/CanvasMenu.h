#pragma once

#include "model/MainDoc.h"

#include <QMenu>

namespace kanvix {

/// The window's actions that the context menu offers. One that is null is left out.
struct CanvasActions
{
    QAction* cut = nullptr;
    QAction* copy = nullptr;
    QAction* paste = nullptr;
    QAction* pasteInPlace = nullptr;
    QAction* remove = nullptr;
    QAction* duplicate = nullptr;
    QAction* selectAll = nullptr;
    QAction* deselect = nullptr;
    QAction* invertSelection = nullptr;
    QAction* group = nullptr;
    QAction* ungroup = nullptr;
    QAction* lock = nullptr;
    QAction* unlockAll = nullptr;
    QAction* front = nullptr;
    QAction* back = nullptr;
    QAction* forward = nullptr;
    QAction* backward = nullptr;
    QAction* fullscreen = nullptr;
};

/// The context menu of the canvas. It also reaches, by name, the elements that are covered or locked.
class CanvasMenu final : public QMenu
{
public:
    CanvasMenu(MainDoc& doc, const CanvasActions& actions, QWidget* parent);
    ~CanvasMenu() override;

    void FillForPresentation();
    void FillForEditing(const QPointF& point, bool addToSelection);

private:
    void AddSection(std::initializer_list<QAction*> actions);
    void AddObjectMenu(const QString& title, const ObjectList& objects,
                       const std::function<void(const ObjectPtr&)>& choose);
    void Highlight(const ObjectPtr& object);
    void Select(const ObjectPtr& object, bool add);

    MainDoc& m_doc;
    const CanvasActions m_actions;
};

} // namespace kanvix
