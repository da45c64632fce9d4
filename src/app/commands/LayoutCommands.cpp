#include "app/commands/LayoutCommands.h"

#include "app/bars/SideBar.h"
#include "base/Preferences.h"
#include "panels/dock/DockWidget.h"

namespace kanvix {
namespace {

const Setting kToolBar{"Kanvix", "ToolBar", "1"};
const Setting kDock{"Kanvix", "Dock", "1"};

} // namespace

LayoutCommands::LayoutCommands(const Workspace& workspace, const Bars& bars)
    : CommandFamily(workspace), m_bars(bars)
{
    connect(m_bars.sideBar, &SideBar::signal_SideChange, m_bars.dock, &DockWidget::slot_SideChange);
    connect(m_bars.dock, &DockWidget::signal_SideChanged, this, &LayoutCommands::FollowSideMode);
}

void LayoutCommands::RestoreLayout()
{
    SetToolBarVisible(INI::IntValue(kToolBar) != 0);
    PlaceDock(g_DockRight);
    if (INI::IntValue(kDock) == 0) {
        m_bars.dock->CollapseSidePanel(true);
        slot_Dock();
    }
}

void LayoutCommands::SaveLayout() const
{
    INI::SetValue(kToolBar, m_actions.act_ToolBar->isChecked());
    INI::SetValue(kDock, m_actions.act_Dock->isChecked());
    INI::SetValue(settings::kDockLeft, m_actions.act_LeftDock->isChecked());
}

void LayoutCommands::SetBarsVisible(bool visible)
{
    m_bars.tabBar->setVisible(visible);
    SetDockVisible(visible && m_actions.act_Dock->isChecked());
    SetToolBarVisible(visible);
}

void LayoutCommands::slot_ToolBar()
{
    SetToolBarVisible(CurrentSideToolBar()->isHidden());
}

void LayoutCommands::slot_Dock()
{
    const bool visible = m_bars.sideBar->isHidden();
    SetDockVisible(visible);
    m_actions.act_Dock->setChecked(visible);
}

QToolBar* LayoutCommands::CurrentSideToolBar() const
{
    switch (g_SideMode) {
    case SideMode::PageBrowser:
        return m_bars.toolBarBrowser;
    case SideMode::Templates:
        return m_bars.toolBarTemplate;
    default:
        return m_bars.toolBarObject;
    }
}

void LayoutCommands::SetToolBarVisible(bool visible)
{
    for (QToolBar* bar : {m_bars.toolBarObject, m_bars.toolBarBrowser, m_bars.toolBarTemplate})
        bar->setVisible(visible && bar == CurrentSideToolBar());
    m_actions.act_ToolBar->setChecked(visible);
}

void LayoutCommands::SetDockVisible(bool visible)
{
    m_bars.dock->CollapseSidePanel(false);
    m_bars.sideBar->setVisible(visible);
    m_bars.dock->setVisible(visible && g_SideMode == SideMode::Objects);
}

void LayoutCommands::PlaceDock(bool right)
{
    g_DockRight = right;
    m_actions.act_LeftDock->setChecked(!right);
    m_actions.act_RightDock->setChecked(right);
    m_window.addToolBar(right ? Qt::RightToolBarArea : Qt::LeftToolBarArea, m_bars.sideBar);
    m_window.addDockWidget(right ? Qt::RightDockWidgetArea : Qt::LeftDockWidgetArea, m_bars.dock);
    m_bars.sideBar->update();
}

void LayoutCommands::FollowSideMode()
{
    m_bars.sideBar->SetCurrent();
    SetToolBarVisible(m_actions.act_ToolBar->isChecked());
    if (ReplacesCanvas(g_SideMode)) {
        EndEdits();
        m_doc.UpdateProperty();
        m_scrollArea.hide();
    } else if (m_scrollArea.isHidden()) {
        m_scrollArea.show();
        m_view.setFocus();
    }
}

} // namespace kanvix
