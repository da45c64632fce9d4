#include "app/commands/ViewCommands.h"

#include "dialogs/GridDlg.h"

namespace kanvix {

ViewCommands::ViewCommands(const Workspace& workspace) : CommandFamily(workspace)
{
    connect(&m_view, &MainView::signal_ZoomChanged, this, &ViewCommands::UpdateZoomChecks);
}

void ViewCommands::UpdateZoomChecks()
{
    m_actions.act_Actual->setChecked(m_view.IsActualSize());
    m_actions.act_Fit->setChecked(m_view.IsFitMode());
}

void ViewCommands::Toggle(bool& flag, QAction* action)
{
    flag = !flag;
    action->setChecked(flag);
    m_view.RepaintAll();
}

void ViewCommands::slot_GridOption()
{
    GridDlg dialog(m_doc, &m_window);
    connect(&dialog, &GridDlg::signal_Changed, &m_view, &MainView::RepaintAll);
    dialog.exec();
}

} // namespace kanvix
