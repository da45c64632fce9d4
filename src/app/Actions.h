#pragma once

#include <array>

class QAction;
class QMenu;

namespace kanvix {

/// The menus and the actions of the window by name. ActionTable.cpp describes them, and MenuBar makes them.
struct Actions
{
    QMenu* menu_File;
    QAction* act_New;
    QAction* act_Clone;
    QAction* act_Open;
    QMenu* menu_RecentFiles;
    std::array<QAction*, 10> act_RecentFile;
    QAction* act_Save;
    QAction* act_SaveAs;
    QAction* act_SaveAsTemplates;
    QAction* act_Close;
    QAction* act_CloseAll;
    QAction* act_RestoreClosedPage;
    QAction* act_ExportImageToClipboard;
    QAction* act_ExportCurrentPageToImage;
    QAction* act_ExportImage;
    QAction* act_ExportPDF;
    QAction* act_ExportHtml;
    QAction* act_ExportXml;
    QAction* act_ImportXml;
    QAction* act_Print;
    QAction* act_Exit;

    QMenu* menu_Edit;
    QAction* act_Undo;
    QAction* act_Redo;
    QAction* act_Cut;
    QAction* act_Copy;
    QAction* act_Paste;
    QAction* act_PasteInPlace;
    QAction* act_Delete;
    QAction* act_Duplicate;
    QAction* act_SelectAll;
    QAction* act_UnSelect;
    QAction* act_InvertSelection;
    QAction* act_Group;
    QAction* act_Ungroup;
    QAction* act_Lock;
    QAction* act_UnlockAll;
    QAction* act_Find;

    QMenu* menu_View;
    QAction* act_ToolBar;
    QAction* act_Dock;
    QMenu* menu_DockWidget;
    QAction* act_LeftDock;
    QAction* act_RightDock;
    QMenu* menu_PropertyWidget;
    QAction* act_FixedProperty;
    QAction* act_FloatProperty;
    QAction* act_Grid;
    QAction* act_Grid960;
    QAction* act_GridOption;
    QAction* act_Markup;
    QAction* act_Link;
    QAction* act_PrevPage;
    QAction* act_NextPage;
    QAction* act_Fullscreen;
    QAction* act_ZoomIn;
    QAction* act_ZoomOut;
    QAction* act_Actual;
    QAction* act_Fit;
    QAction* act_Front;
    QAction* act_Back;
    QAction* act_Forward;
    QAction* act_Backward;

    QMenu* menu_Help;
    QAction* act_Help;
    QAction* act_Feedback;
    QAction* act_Updates;
    QAction* act_Preferences;
    QAction* act_About;

    // In no menu.
    QAction* act_RenameCurrentPage;
    QAction* act_TemplateSamples;
    QAction* act_TemplateMyDocuments;
    QAction* act_ExportAllTemplates;
    QAction* act_ImportTemplates;
    QAction* act_DeleteTemplate;
    QAction* act_RenameTemplate;
    QAction* act_TemplatePrevPage;
    QAction* act_TemplateNextPage;
};

} // namespace kanvix
