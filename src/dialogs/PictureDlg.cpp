#include "dialogs/PictureDlg.h"

#include "base/Folders.h"
#include "base/picture/Picture.h"
#include "dialogs/ListWidgetDelegate.h"
#include "widgets/FileDialogs.h"
#include "widgets/Spinner.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>

namespace kanvix {

PictureDlg::PictureDlg(const Texts& texts, const QString& path, QWidget* parent)
    : MainDialog(parent), m_path(path), m_fileFilter(texts.fileFilter), m_pageList(new QListWidget(this)),
      m_pages(new QStackedWidget(this)), m_pathField(new QLineEdit), m_preview(new QLabel),
      m_spinner(new Spinner(":/Res/Loading", m_preview)), m_bottomRow(new QHBoxLayout),
      m_buttons(MakeButtonBox(texts.ok.Translated(), texts.cancel.Translated()))
{
    setWindowTitle(texts.title.Translated());
    FillPageList(texts);
    connect(m_pageList, &QListWidget::currentRowChanged, this, &PictureDlg::slot_ChangePage);
    // Moving through the list only shows a page; the screen is chosen as a button is, by a click, or by
    // Enter or OK while it is the current entry.
    connect(m_pageList, &QListWidget::clicked, this, [this](const QModelIndex& index) {
        if (index.row() == DesktopPage)
            reject();
    });

    m_pathField->setReadOnly(true);
    auto* browse = new QPushButton(texts.browse.Translated());
    connect(browse, &QPushButton::clicked, this, &PictureDlg::slot_FilePath);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(new QLabel(texts.filePath.Translated()));
    folderRow->addWidget(m_pathField);
    folderRow->addWidget(browse);
    m_preview->setBackgroundRole(QPalette::Base);
    m_preview->setAutoFillBackground(true);
    m_preview->setFrameStyle(int(QFrame::StyledPanel) | QFrame::Plain);
    m_preview->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(m_preview))->addWidget(m_spinner, 0, Qt::AlignCenter);
    m_spinner->hide();
    connect(&m_loader, &PictureLoader::signal_Loaded, this, &PictureDlg::slot_PreviewLoaded);
    AddPage(folderRow, m_preview);
}

void PictureDlg::FillPageList(const Texts& texts)
{
    constexpr int kTextMargins = 12;
    const std::pair<QString, const char*> pages[] = {
        {texts.folder.Translated(), ":/Res/Folder"},
        {texts.search.Translated(), texts.searchPicture},
        {texts.desktop.Translated(), ":/Res/Desktop"},
    };
    QSize cell(64, texts.cellHeight);
    for (const auto& [text, picture] : pages)
        cell.setWidth(std::max(cell.width(), fontMetrics().horizontalAdvance(text) + kTextMargins));
    for (const auto& [text, picture] : pages) {
        auto* item = new QListWidgetItem(PictureIcon(picture), text, m_pageList);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        item->setSizeHint(cell);
    }

    m_pageList->setItemDelegate(new ListWidgetDelegate(m_pageList));
    m_pageList->setFrameStyle(QFrame::NoFrame);
    m_pageList->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_pageList->viewport()->setBackgroundRole(QPalette::Window);
    m_pageList->setFixedWidth(cell.width());
}

void PictureDlg::AddPage(QBoxLayout* row, QWidget* view)
{
    view->setAttribute(Qt::WA_MacShowFocusRect, false);
    view->setFixedSize(kViewSize);
    auto* page = new QWidget;
    auto* box = new QVBoxLayout(page);
    box->setContentsMargins({});
    box->addLayout(row, 1);
    box->addWidget(view);
    m_pages->addWidget(page);
}

void PictureDlg::Complete(QBoxLayout* searchRow, QWidget* searchView, Page firstPage)
{
    AddPage(searchRow, searchView);
    m_bottomRow->addWidget(m_buttons, 1);
    // Laid out last, since the tab order is the order in which the controls join the dialog.
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_pageList, 0, 0);
    grid->addWidget(m_pages, 0, 1);
    grid->addLayout(m_bottomRow, 1, 1);
    m_pageList->setCurrentRow(firstPage);
    setFixedSize(sizeHint());
}

int PictureDlg::CurrentPage() const
{
    return m_pageList->currentRow();
}

void PictureDlg::ShowPreview(const QSize& size)
{
    m_preview->clear();
    m_spinner->show();
    m_loader.Load([path = m_path, box = size * devicePixelRatio()](std::stop_token stop) {
        const Picture picture(path);
        // A picture whose size its head does not tell is shown as its decode finds it, shrunk to the box.
        if (picture.Size().isEmpty())
            return ReadImage(path, box, stop);
        return picture.Render(picture.Size().scaled(box, Qt::KeepAspectRatio).expandedTo({1, 1}), stop);
    });
    UpdateOk();
}

void PictureDlg::slot_PreviewLoaded(const QImage& image)
{
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(devicePixelRatio());
    m_preview->setPixmap(pixmap);
    m_spinner->hide();
    UpdateOk();
    PreviewShown(!pixmap.isNull());
}

bool PictureDlg::WaitsForPreview() const
{
    return CurrentPage() == FolderPage && m_loader.IsLoading();
}

void PictureDlg::UpdateOk()
{
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(!WaitsForPreview());
}

void PictureDlg::slot_FilePath()
{
    const QString path = AskOpenName(this, Lang::Get(Lang::MessageBox, "Open"), m_fileFilter);
    if (path.isEmpty())
        return;
    SetLastDir(path, false);
    m_path = path;
    m_pathField->setText(path);
    FileChosen();
}

void PictureDlg::accept()
{
    if (CurrentPage() == DesktopPage)
        reject();
    else
        MainDialog::accept();
}

void PictureDlg::slot_ChangePage(int page)
{
    if (page != DesktopPage)
        m_pages->setCurrentIndex(page);
    UpdateOk();
}

} // namespace kanvix
