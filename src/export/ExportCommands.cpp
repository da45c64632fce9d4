#include "export/ExportCommands.h"

#include "base/Folders.h"
#include "base/INI.h"
#include "base/Lang.h"
#include "export/AwaitPictures.h"
#include "export/ExportMessages.h"
#include "export/HtmlExport.h"
#include "export/ImageExport.h"
#include "export/print/PrintOrPdfDlg.h"
#include "widgets/FileDialogs.h"
#include "widgets/ProgressWindow.h"
#include "widgets/Prompts.h"
#include "widgets/WaitCursor.h"

#include <QClipboard>

namespace kanvix {
namespace {

const QStringList kFilterList{"Bitmap Files (*.bmp)", "JPG Files (*.jpg)", "JPEG Files (*.jpeg)",
                              "PNG Files (*.png)", "SVG Files (*.svg)"};
const Setting kImageFormat{"Export", "ImageFormat", kFilterList.first()};

// The elements of the current page or the selected ones; none when there is nothing to export.
ObjectList AskScope(QWidget* parent, const MainDoc& doc)
{
    const ObjectList& page = doc.CurrentPage().objects;
    const ObjectList& selection = doc.SelectedObjects();
    if (page.empty()) {
        ShowMessage(parent, QMessageBox::Information, Lang::Get(Lang::MessageBox, "Export fail."),
                    Lang::Get(Lang::MessageBox, "Current Page is empty"));
        return {};
    }
    if (selection.empty() || selection.size() == page.size())
        return page;
    const auto answer = ShowMessage(
        parent, QMessageBox::Question, Lang::Get(Lang::MessageBox, "Would you like to only the selection?"),
        Lang::Get(Lang::MessageBox, "Yes: Export only the selection.%1No: Export the whole page.").arg('\n'),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
        Lang::Get(Lang::MessageBox, "Export what?"));
    return answer == QMessageBox::Yes ? selection : answer == QMessageBox::No ? page : ObjectList();
}

// Remembers the folder and the format for the next time.
SaveName AskImageName(QWidget* parent, const QString& title, SaveWrites writes)
{
    const SaveName name =
        AskSaveName(parent, title, DefaultFileName(), kFilterList, INI::Value(kImageFormat), writes);
    if (!name.path.isEmpty()) {
        SetLastDir(name.path, false);
        INI::SetValue(kImageFormat, kFilterList.filter("*." + name.suffix).value(0));
    }
    return name;
}

QStringList WithProgress(QWidget* parent, const QString& label,
                         const std::function<QStringList(const ProgressHandler&)>& work)
{
    const WaitCursor wait;
    ProgressWindow progress(parent, label);
    progress.setMinimumDuration(0);
    return work(progress.Handler());
}

} // namespace

void ExportCurrentPageToImage(QWidget* parent, const MainDoc& doc)
{
    const ObjectList objects = AskScope(parent, doc);
    if (objects.empty())
        return;
    const QString title = Lang::Get(Lang::MessageBox, "Export");
    const SaveName name = AskImageName(parent, title, SaveWrites::ChosenFile);
    if (name.path.isEmpty())
        return;
    const QRectF area = ImageExport::ContentRect(objects);
    if (!AwaitPictures(parent, title, [&] { ImageExport::PreparePicture(name.suffix, objects, area); }))
        return;
    const WaitCursor wait;
    const Status written =
        ImageExport::WritePicture(name.path, name.suffix, objects, area, doc.CurrentPage().title);
    if (!written)
        ShowExportFailure(parent, {name.path, written.Error()});
}

void ExportImageToClipboard(QWidget* parent, const MainDoc& doc)
{
    const ObjectList objects = AskScope(parent, doc);
    if (objects.empty())
        return;
    const QRectF area = ImageExport::ContentRect(objects);
    if (!AwaitPictures(parent, Lang::Get(Lang::MessageBox, "Export"),
                       [&] { (void)ImageExport::RenderImage(objects, area); }))
        return;
    if (const Result<QImage> image = ImageExport::RenderImage(objects, area))
        QGuiApplication::clipboard()->setImage(*image);
    else
        ShowExportFailure(parent, {image.Error()});
}

void ExportImage(QWidget* parent, const MainDoc& doc)
{
    const QString title = Lang::Get(Lang::MessageBox, "Export to Image");
    // The pages go into a folder named after the chosen file, which is never written.
    const SaveName name = AskImageName(parent, title, SaveWrites::OtherFiles);
    if (name.path.isEmpty())
        return;
    const QString folder = ImageExport::ExportFolder(name.path);
    if (!AwaitPictures(parent, title, [&] { ImageExport::PreparePages(doc, name.suffix); }))
        return;
    const QStringList errors = WithProgress(parent, title, [&](const ProgressHandler& progress) {
        return ImageExport::WritePages(doc, folder, name.suffix, progress);
    });
    ShowExportResult(parent, folder + '/', errors);
}

void ExportHtml(QWidget* parent, const MainDoc& doc)
{
    const QString title = Lang::Get(Lang::MessageBox, "Export to Html");
    const QString path = AskSaveName(parent, title, DefaultFileName(), {"Html Files (*.html)"}).path;
    if (path.isEmpty())
        return;
    SetLastDir(path, false);
    if (!AwaitPictures(parent, title, [&] { PrepareHtml(doc); }))
        return;
    const QStringList errors = WithProgress(
        parent, title, [&](const ProgressHandler& progress) { return WriteHtml(doc, path, progress); });
    ShowExportResult(parent, path, errors);
}

void ExportPDF(QWidget* parent, const MainDoc& doc)
{
    PrintOrPdfDlg(true, doc, parent).exec();
}

void Print(QWidget* parent, const MainDoc& doc)
{
    PrintOrPdfDlg(false, doc, parent).exec();
}

} // namespace kanvix
