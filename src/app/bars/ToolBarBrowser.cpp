#include "app/bars/ToolBarBrowser.h"

#include "app/Actions.h"

namespace kanvix {

ToolBarBrowser::ToolBarBrowser(const Actions& actions, QWidget* parent) : ToolBar(parent)
{
    AddSeparator(true);
    AddToolButtons({
        {actions.act_Save},
        {actions.act_Close, actions.act_CloseAll, actions.act_RestoreClosedPage},
        {actions.act_ExportImage, actions.act_ExportPDF, actions.act_ExportHtml},
        {actions.act_Print},
        {actions.act_RenameCurrentPage},
    });
}

} // namespace kanvix
