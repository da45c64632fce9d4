#include "panels/dock/TemplateView.h"

#include "base/Folders.h"
#include "base/Lang.h"
#include "dialogs/ProcessDlg.h"
#include "storage/Templates.h"
#include "widgets/FileDialogs.h"
#include "widgets/Prompts.h"
#include "widgets/WaitCursor.h"

#include <QDateTime>
#include <QEventLoop>
#include <QFileInfo>
#include <QMouseEvent>
#include <QThread>

namespace kanvix {
namespace {

constexpr auto kArchiveFilter = "Kanvix Template Files (*.kanvixs)";

} // namespace

TemplateView::TemplateView(QWidget* parent) : CardView(parent), m_model(new TemplateModel(this))
{
    setModel(m_model);
    // A new screen of cards drops the choice without a change of the selection.
    connect(m_model, &QAbstractItemModel::modelReset, this, &TemplateView::signal_ChoiceChanged);
}

void TemplateView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    CardView::selectionChanged(selected, deselected);
    emit signal_ChoiceChanged();
}

std::optional<QString> TemplateView::SelectedName() const
{
    // The current index will not do: taking the focus sets it without marking a card.
    const QModelIndexList cards = selectedIndexes();
    return cards.isEmpty() ? std::nullopt : std::optional(cards.first().data().toString());
}

void TemplateView::mouseDoubleClickEvent(QMouseEvent* event)
{
    CardView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        slot_Insert();
}

void TemplateView::SecondaryPress(const QModelIndex& card)
{
    if (g_TemplateSource == TemplateSource::Samples)
        return;
    setCurrentIndex(card);
    slot_Rename();
}

void TemplateView::slot_Insert()
{
    const std::optional<QString> name = SelectedName();
    if (!name)
        return;
    if (const QString path = TemplatePackage(TemplateModel::SourceFolder(), *name); QFileInfo::exists(path))
        emit signal_Insert(path);
}

void TemplateView::slot_Remove()
{
    const std::optional<QString> name = SelectedName();
    if (!name)
        return;
    const QString question = Lang::Get(Lang::MessageBox, "Do you want to delete this template?");
    if (Confirm(this, Lang::Get(Lang::MessageBox, "Delete template."),
                question + QString(" (%1)").arg(TemplatePackage({}, *name)))) {
        RemoveTemplate(g_DocumentsDir, *name);
        m_model->ReloadTemplates();
    }
}

void TemplateView::slot_Rename()
{
    const std::optional<QString> name = SelectedName();
    const std::optional<QString> newName = name ? AskNewTitle(this, *name) : std::nullopt;
    if (!newName || newName == name || !Succeeded(this, CheckTemplateName(*newName)))
        return;
    if (TemplateExists(g_DocumentsDir, *newName))
        ShowMessage(this, QMessageBox::Warning, Lang::Get(Lang::MessageBox, "Template exists."));
    else if (Succeeded(this, RenameTemplate(g_DocumentsDir, *name, *newName)))
        m_model->SetName(*name, *newName);
}

void TemplateView::slot_Export()
{
    if (ListTemplates(g_DocumentsDir).isEmpty()) {
        ShowMessage(this, QMessageBox::Information,
                    Lang::Get(Lang::MessageBox, "There is no template to export."));
        return;
    }
    const QString proposal = "Template_" + QDateTime::currentDateTime().toString("yyyyMMddhhmm");
    const QString path =
        AskSaveName(this, Lang::Get(Lang::MessageBox, "Export"), proposal, {kArchiveFilter}).path;
    if (path.isEmpty())
        return;
    SetLastDir(path, false);
    Succeeded(this, RunBusy(std::bind_front(ExportTemplates, g_DocumentsDir, path)));
}

void TemplateView::slot_Import()
{
    const QString path = AskOpenName(this, Lang::Get(Lang::MessageBox, "Import"), kArchiveFilter);
    if (path.isEmpty())
        return;
    SetLastDir(path, false);
    const Status imported = RunBusy(std::bind_front(ImportTemplates, path, g_DocumentsDir));
    m_model->ReloadTemplates();
    Succeeded(this, imported);
}

Status TemplateView::RunBusy(const std::function<Status()>& work)
{
    ProcessDlg dialog(this);
    dialog.show();
    const WaitCursor hourglass;

    Status status;
    QEventLoop loop;
    const std::unique_ptr<QThread> thread(QThread::create([&] { status = work(); }));
    connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    thread->wait();
    return status;
}

} // namespace kanvix
