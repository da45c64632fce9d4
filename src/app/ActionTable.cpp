#include "app/ActionTable.h"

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

namespace kanvix {
namespace {

template <class Family, class Returned>
void Call(const Commands& commands, Returned (Family::*slot)())
{
    (std::get<Family*>(commands)->*slot)();
}

template <auto slot>
void Run(const Commands& commands)
{
    Call(commands, slot);
}

constexpr MenuMember kFile = &Actions::menu_File;
constexpr MenuMember kEdit = &Actions::menu_Edit;
constexpr MenuMember kView = &Actions::menu_View;
constexpr MenuMember kDockWidget = &Actions::menu_DockWidget;
constexpr MenuMember kPropertyWidget = &Actions::menu_PropertyWidget;
constexpr MenuMember kHelp = &Actions::menu_Help;
constexpr std::monostate kSeparator;

// clang-format off
constexpr ActionRow kRows[] = {
    {{}, &Actions::menu_File, {Lang::MainWindow, "File"}},
    {kFile, &Actions::act_New, {Lang::MainWindow, "New Blank Page"},
     Run<&PageCommands::slot_New>, "Ctrl+N", ":/Res/New"},
    {kFile, &Actions::act_Clone, {Lang::MainWindow, "New Clone of Current Page"},
     Run<&PageCommands::slot_Clone>, "Ctrl+Shift+N"},
    {kFile, &Actions::act_Open, {Lang::MainWindow, "Open..."}, Run<&FileCommands::slot_Open>, "Ctrl+O"},
    {kFile, &Actions::menu_RecentFiles, {Lang::MainWindow, "Recent Files"}},
    {kFile, kSeparator},
    {kFile, &Actions::act_Save, {Lang::MainWindow, "Save"},
     Run<&FileCommands::slot_Save>, "Ctrl+S", ":/Res/Save"},
    {kFile, &Actions::act_SaveAs, {Lang::MainWindow, "Save As..."},
     Run<&FileCommands::slot_SaveAs>, "Ctrl+Shift+S"},
    {kFile, &Actions::act_SaveAsTemplates, {Lang::MainWindow, "Save As Templates..."},
     Run<&FileCommands::slot_SaveAsTemplates>},
    {kFile, &Actions::act_Close, {Lang::MainWindow, "Close Current Page"},
     Run<&PageCommands::slot_Close>, "Ctrl+W", ":/Res/Close"},
    {kFile, &Actions::act_CloseAll, {Lang::MainWindow, "Close All"},
     Run<&FileCommands::slot_CloseAll>, "Ctrl+Shift+W", ":/Res/CloseAll"},
    {kFile, &Actions::act_RestoreClosedPage, {Lang::MainWindow, "Restore Closed Pages..."},
     Run<&PageCommands::slot_RestoreClosedPage>, {}, ":/Res/RestoreClosedPage"},
    {kFile, kSeparator},
    {kFile, &Actions::act_ExportImageToClipboard, {Lang::MainWindow, "Export Image to Clipboard"},
     Run<&OutputCommands::slot_ExportImageToClipboard>},
    {kFile, &Actions::act_ExportCurrentPageToImage, {Lang::MainWindow, "Export Current Page to Image..."},
     Run<&OutputCommands::slot_ExportCurrentPageToImage>},
    {kFile, &Actions::act_ExportImage, {Lang::MainWindow, "Export to Image..."},
     Run<&OutputCommands::slot_ExportImage>, {}, ":/Res/Image"},
    {kFile, &Actions::act_ExportPDF, {Lang::MainWindow, "Export to PDF..."},
     Run<&OutputCommands::slot_ExportPDF>, {}, ":/Res/Pdf"},
    {kFile, &Actions::act_ExportHtml, {Lang::MainWindow, "Export to Html..."},
     Run<&OutputCommands::slot_ExportHtml>, {}, ":/Res/Html"},
    {kFile, kSeparator},
    {kFile, &Actions::act_ExportXml, {Lang::MainWindow, "Export Current Page to Xml..."},
     Run<&FileCommands::slot_ExportXml>, "Ctrl+E"},
    {kFile, &Actions::act_ImportXml, {Lang::MainWindow, "Import Xml..."},
     Run<&FileCommands::slot_ImportXml>, "Ctrl+Shift+E"},
    {kFile, kSeparator},
    {kFile, &Actions::act_Print, {Lang::MainWindow, "Print..."},
     Run<&OutputCommands::slot_Print>, "Ctrl+P", ":/Res/Print"},
    {kFile, kSeparator},
    {kFile, &Actions::act_Exit, {Lang::MainWindow, "Exit"}, Run<&AppCommands::slot_Exit>, "Ctrl+Q"},

    {{}, &Actions::menu_Edit, {Lang::MainWindow, "Edit"}},
    {kEdit, &Actions::act_Undo, {Lang::MainWindow, "Undo"},
     Run<&EditCommands::slot_Undo>, "Ctrl+Z", ":/Res/Undo"},
    {kEdit, &Actions::act_Redo, {Lang::MainWindow, "Redo"},
     Run<&EditCommands::slot_Redo>, "Ctrl+Y", ":/Res/Redo"},
    {kEdit, kSeparator},
    {kEdit, &Actions::act_Cut, {Lang::MainWindow, "Cut"},
     Run<&EditCommands::slot_Cut>, "Ctrl+X", ":/Res/Cut"},
    {kEdit, &Actions::act_Copy, {Lang::MainWindow, "Copy"},
     Run<&EditCommands::slot_Copy>, "Ctrl+C", ":/Res/Copy"},
    {kEdit, &Actions::act_Paste, {Lang::MainWindow, "Paste"},
     Run<&EditCommands::slot_Paste>, "Ctrl+V", ":/Res/Paste"},
    {kEdit, &Actions::act_PasteInPlace, {Lang::MainWindow, "Paste In Place"},
     Run<&EditCommands::slot_PasteInPlace>, "Ctrl+Shift+V"},
    {kEdit, &Actions::act_Delete, {Lang::MainWindow, "Delete"},
     Run<&EditCommands::slot_Delete>, "Delete", ":/Res/Delete"},
    {kEdit, &Actions::act_Duplicate, {Lang::MainWindow, "Duplicate"},
     Run<&EditCommands::slot_Duplicate>, "Ctrl+D", ":/Res/Duplicate"},
    {kEdit, kSeparator},
    {kEdit, &Actions::act_SelectAll, {Lang::MainWindow, "Select All"},
     Run<&EditCommands::slot_SelectAll>, "Ctrl+A", ":/Res/SelectAll"},
    {kEdit, &Actions::act_UnSelect, {Lang::MainWindow, "Deselect"},
     Run<&EditCommands::slot_UnSelect>, "Ctrl+Shift+A"},
    {kEdit, &Actions::act_InvertSelection, {Lang::MainWindow, "Invert Selection"},
     Run<&EditCommands::slot_InvertSelection>, "Alt+A"},
    {kEdit, kSeparator},
    {kEdit, &Actions::act_Group, {Lang::MainWindow, "Group"},
     Run<&ArrangeCommands::slot_Group>, "Ctrl+G", ":/Res/Group"},
    {kEdit, &Actions::act_Ungroup, {Lang::MainWindow, "Ungroup"},
     Run<&ArrangeCommands::slot_Ungroup>, "Ctrl+Shift+G", ":/Res/Ungroup"},
    {kEdit, kSeparator},
    {kEdit, &Actions::act_Lock, {Lang::MainWindow, "Lock"},
     Run<&ArrangeCommands::slot_Lock>, "Ctrl+L", ":/Res/Lock"},
    {kEdit, &Actions::act_UnlockAll, {Lang::MainWindow, "Unlock All"},
     Run<&ArrangeCommands::slot_UnlockAll>, "Ctrl+Shift+L", ":/Res/UnlockAll"},
    {kEdit, kSeparator},
    {kEdit, &Actions::act_Find, {Lang::MainWindow, "Find..."}, Run<&EditCommands::slot_Find>, "Ctrl+Shift+F"},

    {{}, &Actions::menu_View, {Lang::MainWindow, "View"}},
    {kView, &Actions::act_ToolBar, {Lang::MainWindow, "ToolBar"},
     Run<&LayoutCommands::slot_ToolBar>, {}, {}, ActionRow::Checked},
    {kView, &Actions::act_Dock, {Lang::MainWindow, "Dock Widget"},
     Run<&LayoutCommands::slot_Dock>, {}, ":/Res/Dock", ActionRow::Checked},
    {kView, &Actions::menu_DockWidget, {Lang::MainWindow, "Dock Widget Position"}},
    {kDockWidget, &Actions::act_LeftDock, {Lang::MainWindow, "Left Dock Widget"},
     Run<&LayoutCommands::slot_LeftDock>, {}, {}, ActionRow::Unchecked},
    {kDockWidget, &Actions::act_RightDock, {Lang::MainWindow, "Right Dock Widget"},
     Run<&LayoutCommands::slot_RightDock>, {}, {}, ActionRow::Checked},
    {kView, &Actions::menu_PropertyWidget, {Lang::MainWindow, "Property Widget Position"}},
    {kPropertyWidget, &Actions::act_FixedProperty, {Lang::MainWindow, "Fixed"},
     Run<&PropertySlots::slot_FixedProperty>, {}, {}, ActionRow::Checked},
    {kPropertyWidget, &Actions::act_FloatProperty, {Lang::MainWindow, "Floating"},
     Run<&PropertySlots::slot_FloatProperty>, {}, {}, ActionRow::Unchecked},
    {kView, kSeparator},
    {kView, &Actions::act_Grid, {Lang::MainWindow, "Grid"},
     Run<&ViewCommands::slot_Grid>, {}, {}, ActionRow::Checked},
    {kView, &Actions::act_Grid960, {Lang::MainWindow, "Grid960"},
     Run<&ViewCommands::slot_Grid960>, {}, {}, ActionRow::Unchecked},
    {kView, &Actions::act_GridOption, {Lang::MainWindow, "Grid and Grid960 Option..."},
     Run<&ViewCommands::slot_GridOption>},
    {kView, &Actions::act_Markup, {Lang::MainWindow, "Markup"},
     Run<&ViewCommands::slot_Markup>, {}, {}, ActionRow::Checked},
    {kView, &Actions::act_Link, {Lang::MainWindow, "Link"},
     Run<&ViewCommands::slot_Link>, {}, {}, ActionRow::Checked},
    {kView, kSeparator},
    {kView, &Actions::act_PrevPage, {Lang::MainWindow, "Prev Page"},
     Run<&PageCommands::slot_PrevPage>, "PgUp"},
    {kView, &Actions::act_NextPage, {Lang::MainWindow, "Next Page"},
     Run<&PageCommands::slot_NextPage>, "PgDown"},
    {kView, &Actions::act_Fullscreen, {Lang::MainWindow, "Full Screen Presentation"},
     Run<&PresentationCommands::slot_Fullscreen>, "Ctrl+F", ":/Res/Fullscreen", ActionRow::Unchecked},
    {kView, kSeparator},
    {kView, &Actions::act_ZoomIn, {Lang::MainWindow, "Zoom In"},
     Run<&ViewCommands::slot_ZoomIn>, "Ctrl++; Ctrl+=", ":/Res/ZoomIn_16"},
    {kView, &Actions::act_ZoomOut, {Lang::MainWindow, "Zoom Out"},
     Run<&ViewCommands::slot_ZoomOut>, "Ctrl+-; Ctrl+_", ":/Res/ZoomOut_16"},
    {kView, &Actions::act_Actual, {Lang::MainWindow, "Actual Size"},
     Run<&ViewCommands::slot_Actual>, "Ctrl+1", ":/Res/Actual_16", ActionRow::Checked},
    {kView, &Actions::act_Fit, {Lang::MainWindow, "Zoom to Fit"},
     Run<&ViewCommands::slot_Fit>, "Ctrl+0", ":/Res/Fit_16", ActionRow::Unchecked},
    {kView, kSeparator},
    {kView, &Actions::act_Front, {Lang::MainWindow, "Bring to Front"},
     Run<&ArrangeCommands::slot_Front>, "Ctrl+Shift+Up", ":/Res/OrderFront"},
    {kView, &Actions::act_Back, {Lang::MainWindow, "Send to Back"},
     Run<&ArrangeCommands::slot_Back>, "Ctrl+Shift+Down", ":/Res/OrderBack"},
    {kView, &Actions::act_Forward, {Lang::MainWindow, "Bring Forward"},
     Run<&ArrangeCommands::slot_Forward>, "Ctrl+Up", ":/Res/OrderForward"},
    {kView, &Actions::act_Backward, {Lang::MainWindow, "Send Backward"},
     Run<&ArrangeCommands::slot_Backward>, "Ctrl+Down", ":/Res/OrderBackward"},

    {{}, &Actions::menu_Help, {Lang::MainWindow, "Help"}},
    {kHelp, &Actions::act_Help, {Lang::MainWindow, "Help"}, Run<&AppCommands::slot_Help>},
    {kHelp, &Actions::act_Feedback, {Lang::MainWindow, "Send feedback or bug report..."},
     Run<&AppCommands::slot_Feedback>},
    {kHelp, &Actions::act_Updates, {Lang::MainWindow, "Check for Updates..."},
     Run<&AppCommands::slot_Updates>},
    {kHelp, kSeparator},
    {kHelp, &Actions::act_Preferences, {Lang::MainWindow, "Preferences..."},
     Run<&AppCommands::slot_Preferences>},
    {kHelp, kSeparator},
    {kHelp, &Actions::act_About, {Lang::MainWindow, "About"}, Run<&AppCommands::slot_About>},

    {{}, &Actions::act_RenameCurrentPage, {Lang::MainWindow, "Rename Current Page"},
     Run<&PageCommands::slot_RenameCurrentPage>, {}, ":/Res/Rename"},
    {{}, &Actions::act_TemplateSamples, {Lang::MainWindow, "Samples"},
     {}, {}, ":/DockWidget/Template", ActionRow::Checked},
    {{}, &Actions::act_TemplateMyDocuments, {Lang::MainWindow, "My Documents"},
     {}, {}, ":/DockWidget/Template", ActionRow::Unchecked},
    {{}, &Actions::act_ExportAllTemplates, {Lang::MainWindow, "Export All Templates"},
     {}, {}, ":/Res/Export"},
    {{}, &Actions::act_ImportTemplates, {Lang::MainWindow, "Import Templates"}, {}, {}, ":/Res/Import"},
    {{}, &Actions::act_DeleteTemplate, {Lang::MainWindow, "Delete Template"}, {}, {}, ":/Res/Remove"},
    {{}, &Actions::act_RenameTemplate, {Lang::MainWindow, "Rename Template"}, {}, {}, ":/Res/Rename"},
    {{}, &Actions::act_TemplatePrevPage, {Lang::MainWindow, "Prev Page"}, {}, {}, ":/Res/PrevTemplate"},
    {{}, &Actions::act_TemplateNextPage, {Lang::MainWindow, "Next Page"}, {}, {}, ":/Res/NextTemplate"},
};
// clang-format on

} // namespace

std::span<const ActionRow> ActionTable()
{
    return kRows;
}

} // namespace kanvix
