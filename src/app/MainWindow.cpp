#include "app/MainWindow.h"

#include "app/CoveredCanvasActions.h"
#include "app/MenuBar.h"
#include "app/bars/QuickField.h"
#include "app/bars/SideBar.h"
#include "app/bars/TabBar.h"
#include "app/bars/TabBtnWidget.h"
#include "app/bars/ToolBarBrowser.h"
#include "app/bars/ToolBarObject.h"
#include "app/bars/ToolBarTemplate.h"
#include "base/Folders.h"
#include "base/INI.h"
#include "base/Lang.h"
#include "base/Limits.h"
#include "base/Theme.h"
#include "base/picture/Picture.h"
#include "panels/dock/DockWidget.h"
#include "widgets/Prompts.h"
#include "widgets/ScrollBarStyle.h"

#include <QApplication>
#include <QCloseEvent>
#include <QShortcut>

namespace kanvix {
namespace {

constexpr int kZoomKeyPollMs = 1000;
constexpr LangText kLibraryDamaged = {Lang::MessageBox, "The customize library could not be read whole."};
constexpr LangText kLibraryKept = {Lang::MessageBox, "The damaged file was kept as %1."};
constexpr LangText kLibraryNotKept = {
    Lang::MessageBox, "The damaged file could not be copied aside: changes to the library are not saved."};
constexpr LangText kLibraryNotSaved = {
    Lang::MessageBox, "The customize library could not be saved: the library as it was last saved stays."};
constexpr LangText kSettingsTooLarge = {
    Lang::MessageBox,
    "The settings file is larger than %1 and was not read: the program starts with its defaults."};
constexpr LangText kSettingsNotKept = {Lang::MessageBox,
                                       "The damaged file could not be set aside: settings are not saved."};
constexpr LangText kSettingsDamaged = {
    Lang::MessageBox, "The settings file is damaged and was not read: the program starts with its defaults."};
constexpr LangText kSettingsNotAFile = {
    Lang::MessageBox,
    "The settings file is not a regular file and was not read: the program starts with its defaults."};
constexpr LangText kSettingsLeft = {Lang::MessageBox, "%1 is left as it is: settings are not saved."};

CanvasActions ContextActions(const Actions& actions)
{
    return {
        .cut = actions.act_Cut,
        .copy = actions.act_Copy,
        .paste = actions.act_Paste,
        .pasteInPlace = actions.act_PasteInPlace,
        .remove = actions.act_Delete,
        .duplicate = actions.act_Duplicate,
        .selectAll = actions.act_SelectAll,
        .deselect = actions.act_UnSelect,
        .invertSelection = actions.act_InvertSelection,
        .group = actions.act_Group,
        .ungroup = actions.act_Ungroup,
        .lock = actions.act_Lock,
        .unlockAll = actions.act_UnlockAll,
        .front = actions.act_Front,
        .back = actions.act_Back,
        .forward = actions.act_Forward,
        .backward = actions.act_Backward,
        .fullscreen = actions.act_Fullscreen,
    };
}

} // namespace

MainWindow::MainWindow()
    : m_scrollArea(new ScrollArea(m_doc, m_library, this)), m_menuBar(new MenuBar(this)),
      m_quickAdd(new QuickAdd(this)), m_tabBar(new TabBar(m_doc, m_menuBar, this)),
      m_toolBarObject(new ToolBarObject(*m_menuBar, m_quickAdd, this)), m_sideBar(new SideBar(this)),
      m_dock(new DockWidget(m_doc, m_library, this)), m_toolBarBrowser(new ToolBarBrowser(*m_menuBar, this)),
      m_toolBarTemplate(new ToolBarTemplate(*m_menuBar, m_dock->Content().TemplateBrowser(), this)),
      m_workspace{*this, m_doc, *m_scrollArea, *m_menuBar, *m_property},
      m_layout(m_workspace,
               {m_tabBar, m_toolBarObject, m_toolBarBrowser, m_toolBarTemplate, m_sideBar, m_dock})
{
    setWindowIcon(PictureIcon(":/Res/AppIcon"));
    QApplication::setFont(m_menuBar->font()); // Its style sheet names the user's choice.
    PlaceWidgets();
    ConnectWidgets();
    ConnectDock();
    ConnectProperty();
    CreateShortcuts();

    m_layout.RestoreLayout();
    m_properties.RestoreLayout();
    m_doc.LoadGrid();
    // The start goes on with whatever the library holds.
    // At each change rather than at the end, where a failure could no longer be told; a library that was not
    // read whole gives way at once to what was read, so that its damage is told of at one start only.
    if (LibraryLoad loaded = m_library.LoadCustomizeLibrary(); !loaded) {
        m_damagedLibrary = std::move(loaded);
        SaveLibrary();
    }
    connect(&m_library, &CustomizeLibrary::signal_Changed, this, &MainWindow::SaveLibrary);
}

void MainWindow::SaveLibrary()
{
    if (const Status saved = m_library.SaveCustomizeLibrary(m_doc); !saved)
        ShowMessage(this, QMessageBox::Warning, kLibraryNotSaved.Translated(), saved.Error());
}

void MainWindow::ReportDamagedFiles()
{
    if (const std::optional<INI::Notice> notice = INI::TakeNotice()) {
        const QString size = QLocale::c().formattedDataSize(kMaxSettingsBytes, 0, QLocale::DataSizeIecFormat);
        const QString fault = notice->fault == INI::Notice::TooLarge
                                  ? kSettingsTooLarge.Translated().arg(size)
                              : notice->fault == INI::Notice::Damaged ? kSettingsDamaged.Translated()
                                                                      : kSettingsNotAFile.Translated();
        const std::optional<Result<QString>>& kept = notice->kept;
        ShowMessage(this, QMessageBox::Warning, fault,
                    !kept   ? kSettingsLeft.Translated().arg(QDir::toNativeSeparators(g_SettingPath))
                    : *kept ? kLibraryKept.Translated().arg(**kept)
                            : kSettingsNotKept.Translated() + '\n' + kept->Error());
    }
    if (!m_damagedLibrary)
        return;
    const LibraryLoad loaded = *std::exchange(m_damagedLibrary, std::nullopt);
    const QString kept = loaded.kept ? kLibraryKept.Translated().arg(*loaded.kept)
                                     : kLibraryNotKept.Translated() + '\n' + loaded.kept.Error();
    ShowMessage(this, QMessageBox::Warning, kLibraryDamaged.Translated(),
                loaded.read.Error() + "\n\n" + kept);
}

MainWindow::~MainWindow()
{
    m_app.SavePreferences();
    m_layout.SaveLayout();
    m_properties.SaveLayout();
    RemoveWorkFolders();

    // The widgets refer to the members, which would otherwise go first.
    while (const auto* child = findChild<QWidget*>({}, Qt::FindDirectChildrenOnly))
        delete child;
}

void MainWindow::PlaceWidgets()
{
    addToolBar(m_tabBar);
    for (ToolBar* bar : QList<ToolBar*>{m_toolBarObject, m_toolBarBrowser, m_toolBarTemplate}) {
        addToolBarBreak();
        addToolBar(bar);
    }
    SetScrollBarStyle(*m_scrollArea);
    setCentralWidget(m_scrollArea);
    m_scrollArea->View().setFocus();

    resize(g_DefaultPageSize * 0.8); // For when it is no longer maximized.
    setWindowState(Qt::WindowMaximized);
}

void MainWindow::ConnectWidgets()
{
    m_menuBar->Connect({&m_app, &m_arrange, &m_edit, &m_files, &m_layout, &m_output, &m_pages,
                        &m_presentation, &m_properties, &m_view});

    MainView* view = &m_scrollArea->View();
    view->SetContextActions(ContextActions(*m_menuBar));
    connect(m_quickAdd, &QuickAdd::signal_AddObject, view, &MainView::slot_AddObject);

    const TabBtnWidget* tabs = m_tabBar->Tabs();
    connect(tabs, &TabBtnWidget::signal_ClickTab, &m_doc, &MainDoc::SetCurrentPage);
    connect(tabs, &TabBtnWidget::signal_MoveTab, &m_doc, &MainDoc::MovePage);
    connect(tabs, &TabBtnWidget::signal_CloseTab, &m_pages, &PageCommands::slot_Close);
    connect(tabs, &TabBtnWidget::signal_RenameTab, &m_pages, &PageCommands::slot_RenameCurrentPage);

    // The menu bar first: others copy the captions of its actions.
    connect(&m_app, &AppCommands::signal_UpdateLang, m_menuBar, &MenuBar::slot_UpdateLang);
    connect(&m_app, &AppCommands::signal_UpdateLang, m_toolBarObject, &ToolBarObject::slot_UpdateLang);
    connect(&m_app, &AppCommands::signal_UpdateLang, view, &MainView::slot_UpdateLang);
    connect(&m_app, &AppCommands::signal_UpdateStyle, m_menuBar, &MenuBar::slot_UpdateStyle);
}

void MainWindow::ConnectDock()
{
    CenterWidget* content = &m_dock->Content();
    TemplateView* templates = &content->TemplateBrowser();
    connect(templates, &TemplateView::signal_Insert, &m_files,
            [this](const QString& path) { m_files.OpenFile(path, true, false); });
    connect(&m_files, &FileCommands::signal_TemplateSaved, templates, [templates] {
        if (g_SideMode == SideMode::Templates)
            templates->Model().ReloadTemplates();
    });

    connect(&m_app, &AppCommands::signal_UpdateLang, m_sideBar, &SideBar::slot_UpdateLang);
    connect(&m_app, &AppCommands::signal_UpdateLang, m_toolBarTemplate, &ToolBarTemplate::slot_UpdateLang);
    connect(&m_app, &AppCommands::signal_UpdateLang, content, &CenterWidget::slot_UpdateLang);
    connect(&m_app, &AppCommands::signal_UpdateStyle, content, &CenterWidget::slot_UpdateStyle);
}

void MainWindow::ConnectProperty()
{
    // The panel takes its place once, when the layout is restored: moving it costs a restyle of every row.
    CenterWidget* content = &m_dock->Content();
    connect(&m_properties, &PropertySlots::signal_PropertyDocked, content,
            [this, content](bool docked) { content->SetPropertyDocked(*m_property, docked); });
    connect(&content->Palette(), &ItemWidget::signal_Pressed, m_property, &QWidget::hide);
    m_property->SetCanvas(&m_scrollArea->View());
    connect(&m_app, &AppCommands::signal_UpdateLang, m_property, &Property::slot_UpdateLang);
    connect(&m_app, &AppCommands::signal_UpdateStyle, m_property, qOverload<>(&QWidget::update));
}

void MainWindow::CreateShortcuts()
{
    MainView* view = &m_scrollArea->View();
    const CanvasActions page = ContextActions(*m_menuBar);
    auto* covered = new CoveredCanvasActions(
        {m_menuBar->act_Undo, m_menuBar->act_Redo, page.cut, page.copy, page.paste, page.pasteInPlace,
         page.remove, page.duplicate, page.selectAll, page.deselect, page.invertSelection, page.group,
         page.ungroup, page.lock, page.unlockAll, page.front, page.back, page.forward, page.backward},
        [] { return ReplacesCanvas(g_SideMode); }, this);
    connect(m_dock, &DockWidget::signal_SideChanged, covered, &CoveredCanvasActions::FollowCover);
    new QShortcut(Qt::Key_Plus, this, m_quickAdd, &QuickAdd::slot_FocusQuickAdd);
    (new QShortcut(Qt::Key_Space, this, view, &MainView::slot_EnableDragTool))->setAutoRepeat(false);

    // The keys of the zoom tool are polled. These shortcuts only keep them from other widgets.
    for (const char* keys : {"Ctrl+Space", "Ctrl+Alt+Space"})
        (new QShortcut(QKeySequence(keys), this))->setAutoRepeat(false);
    auto* zoomKeyTimer = new QTimer(this);
    zoomKeyTimer->callOnTimeout(view, &MainView::slot_EnableZoomTool);
    zoomKeyTimer->start(kZoomKeyPollMs);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (m_files.AskToSave() != FileCommands::SaveAnswer::Proceed)
        return event->ignore();
    // Or the next start would lack the bars that the presentation has hidden.
    if (m_presentation.IsPresenting())
        m_presentation.slot_Fullscreen();
    m_app.HandOverToUpdate();
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    const bool presenting = m_presentation.IsPresenting();
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (presenting && event->key() == Qt::Key_Escape)
        m_presentation.slot_Fullscreen();
    else if (!presenting && enter && !ReplacesCanvas(g_SideMode) && m_doc.SelectedObjects().size() == 1)
        ObjectPtr(m_doc.SelectedObjects().front())->EditInPlace(m_doc); // Entering a group deselects it.
    else
        QMainWindow::keyPressEvent(event);
}

void MainWindow::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), g_UIColorSet.uiColor4);
    // What the first frame does not show waits for it, so that the window comes up at once.
    if (!std::exchange(m_painted, true))
        QTimer::singleShot(0, m_property, &Property::BuildRows);
}

} // namespace kanvix
