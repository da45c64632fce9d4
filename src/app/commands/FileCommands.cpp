#include "app/commands/FileCommands.h"

#include "app/RecentFiles.h"
#include "base/Folders.h"
#include "base/Identity.h"
#include "base/Lang.h"
#include "export/AwaitPictures.h"
#include "storage/Templates.h"
#include "widgets/FileDialogs.h"
#include "widgets/ProgressWindow.h"
#include "widgets/Prompts.h"
#include "widgets/WaitCursor.h"

#include <QThread>

namespace kanvix {
namespace {

constexpr auto kPackageFilter = "Kanvix Package Files (*.kanvix)";
constexpr auto kXmlFilter = "Kanvix Xml Files (*.xml)";
constexpr int kBusyPollMs = 100;
// Closes the errors of a package that was not read whole.
constexpr LangText kNotOverwritten = {
    Lang::MessageBox, "The file will not be overwritten: save the document under another name."};

// Runs work that reports its progress. The progress window is gone before any error is shown.
template <class Work>
auto WithProgress(QWidget& parent, const QString& label, Work work)
{
    const WaitCursor wait;
    ProgressWindow progress(&parent, label);
    return work(progress.Handler());
}

} // namespace

FileCommands::FileCommands(const Workspace& workspace) : CommandFamily(workspace)
{
    for (QAction* entry : m_actions.act_RecentFile)
        connect(entry, &QAction::triggered, this, [this, entry] { CloseAndOpen(entry->data().toString()); });
    // Queued, so that the program the file was dragged from does not wait for it.
    connect(
        &m_view, &MainView::signal_PackageDropped, this,
        [this](const QString& path) { OpenFile(path, true, true); }, Qt::QueuedConnection);
    connect(&m_doc, &MainDoc::signal_UpdateTitle, this, &FileCommands::UpdateTitle);
    m_receivedTimer.setInterval(kBusyPollMs);
    m_receivedTimer.callOnTimeout(this, &FileCommands::OpenReceived);

    UpdateTitle();
    UpdateRecentFiles(m_actions);
}

void FileCommands::UpdateTitle()
{
    const QString& path = m_doc.FilePath();
    m_window.setWindowTitle(
        path.isEmpty() ? AppTitle() : QString("%1 - %2").arg(QFileInfo(path).completeBaseName(), AppTitle()));
}

void FileCommands::slot_Open()
{
    const QString path = AskOpenName(&m_window, Lang::Get(Lang::MessageBox, "Open"), kPackageFilter);
    if (!path.isEmpty())
        CloseAndOpen(path);
}

void FileCommands::slot_ReceiveMessage(const QString& text)
{
    if (text.isEmpty())
        return;
    m_received += text;
    m_receivedTimer.start();
}

void FileCommands::OpenReceived()
{
    while (!m_received.isEmpty() && !IsBusy())
        CloseAndOpen(m_received.takeFirst());
    if (m_received.isEmpty())
        m_receivedTimer.stop();
}

bool FileCommands::IsBusy() const
{
    // Dialogs, menus and drags run a loop of their own; long work lets events through while it reports.
    return QThread::currentThread()->loopLevel() > 1 || QGuiApplication::modalWindow()
           || m_window.findChild<QProgressDialog*>();
}

bool FileCommands::IsThere(const QString& path)
{
    // A stat, which opens nothing: reading a pipe would wait for a writer.
    const QFileInfo file(path);
    if (file.isFile())
        return true;
    ShowFileError(&m_window, (file.exists() ? NotAFile(path) : CannotFind(path)).Error());
    return false;
}

void FileCommands::CloseAndOpen(const QString& path)
{
    if (!IsThere(path)) {
        UpdateRecentFiles(m_actions);
        return;
    }
    const SaveAnswer answer = AskToSave();
    if (answer == SaveAnswer::NotSaved)
        return;
    if (answer == SaveAnswer::Proceed)
        m_doc.NewDocument();
    // Cancel keeps the document, which then gains the package's pages.
    OpenFile(path, answer == SaveAnswer::Cancelled, true);
}

void FileCommands::OpenFile(const QString& path, bool append, bool remember)
{
    if (!QFileInfo::exists(path))
        return;
    const ReadOutcome outcome = WithProgress(m_window, Lang::Get(Lang::MessageBox, "Open"),
                                             std::bind_front(OpenPackage, std::ref(m_doc), path, append));
    // A document that holds only part of its file has no path, and the recent files do not offer it as one.
    const bool partial = !append && outcome.read && !outcome.Whole();
    if (remember && !partial)
        UpdateRecentFiles(m_actions, path);
    if (partial)
        ShowFileError(&m_window, FirstFew(outcome.errors) + "\n\n" + kNotOverwritten.Translated());
    else
        ShowFileErrors(&m_window, outcome.errors);
}

void FileCommands::OpenStartFile(const QString& path)
{
    if (!path.isEmpty() && IsThere(path))
        OpenFile(path, false, true);
}

FileCommands::SaveAnswer FileCommands::AskToSave()
{
    EndEdits();
    bool triedToSave = false;
    const bool stop = MaybeSave(&m_window, m_doc, [&] {
        triedToSave = true;
        return slot_Save();
    });
    if (!stop)
        return SaveAnswer::Proceed;
    return triedToSave ? SaveAnswer::NotSaved : SaveAnswer::Cancelled;
}

void FileCommands::slot_CloseAll()
{
    if (AskToSave() == SaveAnswer::Proceed)
        m_doc.NewDocument();
}

bool FileCommands::slot_Save()
{
    return m_doc.FilePath().isEmpty() ? slot_SaveAs() : SaveTo(m_doc.FilePath());
}

bool FileCommands::slot_SaveAs()
{
    const QString path =
        AskSaveName(&m_window, Lang::Get(Lang::MessageBox, "Save As"), DefaultFileName(), {kPackageFilter})
            .path;
    if (path.isEmpty() || !SaveTo(path))
        return false;
    SetLastDir(path, false);
    UpdateRecentFiles(m_actions, path);
    return true;
}

bool FileCommands::SaveTo(const QString& path)
{
    EndEdits();
    return Succeeded(&m_window, WithProgress(m_window, Lang::Get(Lang::MessageBox, "Save"),
                                             std::bind_front(SavePackage, std::ref(m_doc), path)));
}

void FileCommands::slot_SaveAsTemplates()
{
    EndEdits();
    const QString title =
        AskText(&m_window, Lang::Get(Lang::MessageBox, "Name"),
                Lang::Get(Lang::MessageBox, "Please input template title:"), m_doc.CurrentPage().title)
            .value_or(QString());
    if (title.isEmpty() || !Succeeded(&m_window, CheckTemplateName(title)))
        return;
    if (TemplateExists(g_DocumentsDir, title)
        && !Confirm(&m_window, Lang::Get(Lang::MessageBox, "Template exists."),
                    Lang::Get(Lang::MessageBox, "Do you want to save this template?")))
        return;
    const QString label = Lang::Get(Lang::MessageBox, "Save");
    if (!AwaitPictures(&m_window, label, [this] { TemplateCard(m_doc.CurrentPage()); }))
        return;
    const auto write = std::bind_front(WriteTemplate, std::cref(m_doc), g_DocumentsDir, title);
    if (Succeeded(&m_window, WithProgress(m_window, label, write)))
        emit signal_TemplateSaved();
}

void FileCommands::slot_ExportXml()
{
    const QString path =
        AskSaveName(&m_window, Lang::Get(Lang::MessageBox, "Export"), DefaultFileName(), {kXmlFilter}).path;
    if (path.isEmpty())
        return;
    const WaitCursor wait;
    if (Succeeded(&m_window, WritePageFile(m_doc, m_doc.CurrentPage(), path)))
        SetLastDir(path, false);
}

void FileCommands::slot_ImportXml()
{
    for (const QString& path : AskOpenNames(&m_window, Lang::Get(Lang::MessageBox, "Import"), kXmlFilter)) {
        const WaitCursor wait;
        const ReadOutcome outcome = ReadPageFile(m_doc, path);
        if (outcome.read)
            SetLastDir(path, false);
        ShowFileErrors(&m_window, outcome.errors);
    }
}

} // namespace kanvix
