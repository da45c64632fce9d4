#include "dialogs/ImageDlg.h"

#include "base/Files.h"
#include "base/Globals.h"
#include "base/Identity.h"
#include "base/picture/Picture.h"
#include "dialogs/SearchField.h"
#include "dialogs/web/OpenClipArtFrame.h"
#include "widgets/PopupPlacement.h"
#include "widgets/ProgressWindow.h"
#include "widgets/Prompts.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include <thread>

namespace kanvix {

ImageDlg::ImageDlg(QWidget* parent, std::chrono::milliseconds timeout)
    : PictureDlg({.title = {Lang::Image, "Image"},
                  .folder = {Lang::Image, "Folder"},
                  .search = {Lang::Image, "Web"},
                  .desktop = {Lang::Image, "Desktop"},
                  .filePath = {Lang::Image, "File Path:"},
                  .browse = {Lang::Image, "Browse..."},
                  .ok = {Lang::Image, "OK"},
                  .cancel = {Lang::Image, "Cancel"},
                  .searchPicture = ":/Res/Web",
                  .fileFilter = "Image Files (*.bmp *.gif *.jpg *.jpeg *.png *.svg)",
                  .cellHeight = 84},
                 {}, parent),
      m_timeout(timeout), m_search(m_model, timeout), m_source(new QComboBox),
      m_sizeButton(new QPushButton("...")), m_searchButton(new QPushButton), m_results(new QListView)
{
    m_results->setModel(&m_model);
    m_results->setViewMode(QListView::IconMode);
    m_results->setIconSize(HttpImageModel::kThumbnailSize);
    m_results->setResizeMode(QListView::Adjust);
    m_results->setSpacing(4);
    // Without a caption to highlight, the chosen picture would only be tinted a little.
    m_results->setStyleSheet("QListView::item { padding: 1px 0 } "
                             "QListView::item:selected { background: palette(highlight) }");
    connect(&m_search, &HttpImageThread::signal_SearchFinish, this, &ImageDlg::slot_SearchFinish);
    connect(&m_search, &HttpImageThread::signal_SearchFailed, this, &ImageDlg::ShowDownloadFailure);
    Complete(MakeWebRow(), m_results, FolderPage);
}

QBoxLayout* ImageDlg::MakeWebRow()
{
    m_source->addItems({"Picasa", "OpenClipArt"});
    m_source->setCurrentIndex(int(WebSource::ClipArt));
    connect(m_source, &QComboBox::currentIndexChanged, this, &ImageDlg::slot_ChangeSource);
    m_sizeButton->setMaximumWidth(25);
    connect(m_sizeButton, &QPushButton::clicked, this, &ImageDlg::slot_OpenClipArtFrame);
    m_searchButton->setMinimumWidth(80);
    connect(m_searchButton, &QPushButton::clicked, this, &ImageDlg::slot_Go);
    slot_SearchFinish(true);

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(Lang::Get(Lang::Image, "Source:")));
    row->addWidget(m_source);
    row->addWidget(m_sizeButton);
    m_query = AddSearchField(*row);
    row->addWidget(m_searchButton);
    return row;
}

void ImageDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return && focusWidget() == m_query)
        slot_Go();
    else
        PictureDlg::keyPressEvent(event);
}

void ImageDlg::slot_OpenClipArtFrame()
{
    auto* frame = new OpenClipArtFrame(m_clipArtSize, this);
    connect(frame, &OpenClipArtFrame::signals_OpenClipArt, this, &ImageDlg::slot_OpenClipArt);
    ShowPopup(frame, m_sizeButton);
}

void ImageDlg::slot_Go()
{
    const auto source = WebSource(m_source->currentIndex());
    if (m_search.IsSearching())
        m_search.Stop();
    else if (!m_query->text().isEmpty())
        m_search.Search(SearchUrl(source, m_query->text()), source);
}

void ImageDlg::slot_SearchFinish(bool finished)
{
    m_searchButton->setText(finished ? Lang::Get(Lang::Image, "Go") : Lang::Get(Lang::Image, "Stop"));
}

void ImageDlg::slot_ChangeSource(int index)
{
    m_sizeButton->setVisible(WebSource(index) == WebSource::ClipArt);
}

void ImageDlg::FileChosen()
{
    ShowPreview(kViewSize);
}

void ImageDlg::PreviewShown(bool decodable)
{
    m_decodable = decodable;
    if (!m_decodable)
        ShowMessage(this, QMessageBox::Warning, CannotDecodeMessage());
}

void ImageDlg::accept()
{
    // OK is disabled meanwhile.
    if (WaitsForPreview())
        return;
    if (CurrentPage() == FolderPage && !m_decodable) {
        ShowMessage(this, QMessageBox::Warning, CannotDecodeMessage());
        return;
    }
    const QModelIndex result = m_results->selectionModel()->selectedIndexes().value(0);
    if (CurrentPage() != SearchPage || !result.isValid() || Download(result.row()))
        PictureDlg::accept();
}

bool ImageDlg::Download(int row)
{
    // Read before the wait, during which a search may replace the rows.
    const WebSource source = m_search.Source();
    const QUrl url = PictureUrl(source, m_model.Url(row), m_clipArtSize);

    const std::optional<Result<QImage>> picture = Fetch(url);
    if (!picture)
        return false;
    if (!*picture) {
        ShowDownloadFailure(picture->Error());
        return false;
    }
    const QFileInfo file(g_UnzipDir + PictureFileName(source, url));
    if (!Succeeded(this, WriteImage(file.filePath(), **picture, qPrintable(file.suffix()))))
        return false;
    SetPath(file.filePath());
    return true;
}

void ImageDlg::ShowDownloadFailure(QString reason)
{
    // The reason may be a sentence of its own, which the message already ends.
    if (reason.endsWith('.') || reason.endsWith(u'\u3002'))
        reason.chop(1);
    ShowMessage(this, QMessageBox::Warning, Lang::Get(Lang::Image, "Download failed: %1.").arg(reason));
}

std::optional<Result<QImage>> ImageDlg::Fetch(const QUrl& url)
{
    enum Step { Started, Waiting, Received, Finished };
    SaveProgress progress(this, Finished);
    progress.setValue(Waiting);

    std::optional<Result<QImage>> picture;
    const HttpImage download(url, m_timeout, HttpImage::kMaxPictureBytes);
    // The decode waits for its picture helper off the window's thread, which keeps answering meanwhile; a
    // cancel stops it.
    std::jthread decoding;
    connect(&download, &HttpImage::signal_Finished, &progress, [&] {
        progress.setValue(Received);
        decoding = std::jthread([&, data = download.Data()](std::stop_token stop) {
            picture = HttpImage::Decode(data, stop);
            QMetaObject::invokeMethod(
                &progress, [&] { progress.accept(); }, Qt::QueuedConnection);
        });
    });
    progress.exec();
    decoding = {};
    return progress.result() == QDialog::Accepted ? picture : std::nullopt;
}

} // namespace kanvix
