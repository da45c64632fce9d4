#pragma once

#include "app/commands/CommandFamily.h"

class QToolBar;

namespace kanvix {

class DockWidget;
class SideBar;

/// What surrounds the canvas.
struct Bars
{
    QToolBar* tabBar;
    QToolBar* toolBarObject;
    QToolBar* toolBarBrowser;
    QToolBar* toolBarTemplate;
    SideBar* sideBar;
    DockWidget* dock;
};

/// Shows and hides what surrounds the canvas, and keeps that from run to run.
class LayoutCommands : public CommandFamily
{
public:
    LayoutCommands(const Workspace& workspace, const Bars& bars);

    void RestoreLayout();
    void SaveLayout() const;

    /// A presentation has the window to itself.
    void SetBarsVisible(bool visible);

    void slot_ToolBar();
    void slot_Dock();
    void slot_LeftDock() { PlaceDock(false); }
    void slot_RightDock() { PlaceDock(true); }

private:
    QToolBar* CurrentSideToolBar() const;
    void SetToolBarVisible(bool visible);
    void SetDockVisible(bool visible);
    void PlaceDock(bool right);
    void FollowSideMode();

    const Bars m_bars;
};

} // namespace kanvix
