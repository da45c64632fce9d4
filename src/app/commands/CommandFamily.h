#pragma once

#include "app/Actions.h"
#include "canvas/ScrollArea.h"
#include "panels/property/Property.h"

#include <QAction>
#include <QMainWindow>

namespace kanvix {

/// What the commands work on.
struct Workspace
{
    QMainWindow& window;
    MainDoc& doc;
    ScrollArea& scrollArea;
    const Actions& actions;
    Property& panel;
};

/// The base of the classes that hold the slots of the window's actions, one class for each family.
class CommandFamily : public QObject
{
public:
    explicit CommandFamily(const Workspace& workspace)
        : m_window(workspace.window), m_doc(workspace.doc), m_scrollArea(workspace.scrollArea),
          m_view(workspace.scrollArea.View()), m_actions(workspace.actions), m_panel(workspace.panel)
    {
    }

protected:
    /// A caption that is still being typed, or a field of the panel, is an edit too.
    void EndEdits() const
    {
        m_view.EndEdit(false);
        m_panel.EndFieldEdit();
    }

    QMainWindow& m_window;
    MainDoc& m_doc;
    ScrollArea& m_scrollArea;
    MainView& m_view;
    const Actions& m_actions;
    Property& m_panel;
};

} // namespace kanvix
