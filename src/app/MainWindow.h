#pragma once

#include "app/commands/AppCommands.h"
#include "app/commands/ArrangeCommands.h"
#include "app/commands/EditCommands.h"
#include "app/commands/FileCommands.h"
#include "app/commands/LayoutCommands.h"
#include "app/commands/OutputCommands.h"
#include "app/commands/PageCommands.h"
#include "app/commands/PresentationCommands.h"
#include "app/commands/PropertySlots.h"
#include "app/commands/ViewCommands.h"
#include "panels/property/Property.h"
#include "storage/CustomizeLibrary.h"

#include <QMainWindow>

namespace kanvix {

class DockWidget;
class MenuBar;
class QuickAdd;
class SideBar;
class TabBar;
class ToolBarBrowser;
class ToolBarObject;
class ToolBarTemplate;

/// Assembles the window and connects its parts. What the actions do is in app/commands.
///
/// The folders must exist and the settings be loaded before it is made. Its end stores the settings and the
/// customize library, and removes the working folders.
class MainWindow : public QMainWindow
{
public:
    MainWindow();
    ~MainWindow() override;

    MainDoc& Doc() { return m_doc; }
    FileCommands& Files() { return m_files; }

    /// Tells once of a settings file set aside for its size, and of a customize library that could not be
    /// read whole. Called when the window shows, and
    /// before a package opens, so that the box comes neither before the window is laid out nor while the
    /// package opens.
    void ReportDamagedFiles();

    /// None: the bars are shown and hidden from the View menu alone.
    QMenu* createPopupMenu() override { return nullptr; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void PlaceWidgets();
    void SaveLibrary();
    void ConnectWidgets();
    void ConnectDock();
    void ConnectProperty();
    void CreateShortcuts();

    MainDoc m_doc;
    CustomizeLibrary m_library;
    std::optional<LibraryLoad> m_damagedLibrary;

    ScrollArea* m_scrollArea;
    MenuBar* m_menuBar;
    QuickAdd* m_quickAdd;
    TabBar* m_tabBar;
    ToolBarObject* m_toolBarObject;
    SideBar* m_sideBar;
    DockWidget* m_dock;
    ToolBarBrowser* m_toolBarBrowser;
    ToolBarTemplate* m_toolBarTemplate;
    Property* m_property = new Property(m_doc, this);

    const Workspace m_workspace;
    FileCommands m_files{m_workspace};
    PageCommands m_pages{m_workspace};
    EditCommands m_edit{m_workspace};
    ArrangeCommands m_arrange{m_workspace};
    ViewCommands m_view{m_workspace};
    OutputCommands m_output{m_workspace};
    AppCommands m_app{m_workspace};
    PropertySlots m_properties{m_workspace, m_library};
    LayoutCommands m_layout;
    PresentationCommands m_presentation{m_workspace, m_layout};
    bool m_painted = false;
};

} // namespace kanvix
