#pragma once

#include "app/commands/CommandFamily.h"

namespace kanvix {

/// How the canvas shows the page. Nothing here changes the document.
class ViewCommands : public CommandFamily
{
public:
    explicit ViewCommands(const Workspace& workspace);

    void slot_ZoomIn() { m_view.ZoomIn(); }
    void slot_ZoomOut() { m_view.ZoomOut(); }
    void slot_Actual() { m_view.SetZoom(1); }
    void slot_Fit() { m_view.SetFitMode(true); }

    void slot_Grid() { Toggle(m_doc.gridShown, m_actions.act_Grid); }
    void slot_Grid960() { Toggle(m_doc.columnsShown, m_actions.act_Grid960); }
    void slot_Markup() { Toggle(g_MarkupVisible, m_actions.act_Markup); }
    void slot_Link() { Toggle(g_ShowLinks, m_actions.act_Link); }
    void slot_GridOption();

private:
    void Toggle(bool& flag, QAction* action);
    void UpdateZoomChecks();
};

} // namespace kanvix
