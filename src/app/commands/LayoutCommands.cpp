#include "app/commands/LayoutCommands.h"

#include "base/Preferences.h"

#include <QToolBar>

namespace kanvix {
namespace {

const Setting kToolBar{"Kanvix", "ToolBar", "1"};
const Setting kDock{"Kanvix", "Dock", "1"};
const Setting kFloatProperty{"Kanvix", "FloatProperty", "1"};

} // namespace

void LayoutCommands::RestoreLayout()
{
    SetToolBarVisible(INI::IntValue(kToolBar) != 0);
    m_actions.act_Dock->setChecked(INI::IntValue(kDock) != 0);
    m_actions.act_LeftDock->setChecked(!g_DockRight);
    m_actions.act_RightDock->setChecked(g_DockRight);
    const bool floating = INI::IntValue(kFloatProperty) != 0;
    m_actions.act_FloatProperty->setChecked(floating);
    m_actions.act_FixedProperty->setChecked(!floating);
}

void LayoutCommands::SaveLayout() const
{
    INI::SetValue(kToolBar, m_actions.act_ToolBar->isChecked());
    INI::SetValue(kDock, m_actions.act_Dock->isChecked());
    INI::SetValue(settings::kDockLeft, m_actions.act_LeftDock->isChecked());
    INI::SetValue(kFloatProperty, m_actions.act_FloatProperty->isChecked());
}

void LayoutCommands::SetBarsVisible(bool visible)
{
    m_bars.tabBar->setVisible(visible);
    SetToolBarVisible(visible);
}

void LayoutCommands::slot_ToolBar()
{
    SetToolBarVisible(m_bars.toolBarObject->isHidden());
}

void LayoutCommands::SetToolBarVisible(bool visible)
{
    m_bars.toolBarObject->setVisible(visible);
    m_actions.act_ToolBar->setChecked(visible);
}

} // namespace kanvix
