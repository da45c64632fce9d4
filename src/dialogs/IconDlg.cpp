#include "dialogs/IconDlg.h"

#include "dialogs/SearchField.h"
#include "model/Mixins.h"

#include <QBoxLayout>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSlider>

namespace kanvix {
namespace {

// The side of a cell of the library, for each icon size.
constexpr int kCellSides[] = {48, 56, 64, 72};
constexpr int kPathRole = Qt::UserRole;

QSize IconSquare(int iconSize)
{
    return QSize(1, 1) * A_Icon::IconPixels(iconSize);
}

} // namespace

IconDlg::IconDlg(QWidget* parent, const QString& path, int iconSize)
    : PictureDlg({.title = {Lang::Icon, "Icon"},
                  .folder = {Lang::Icon, "Folder"},
                  .search = {Lang::Icon, "Resource"},
                  .desktop = {Lang::Icon, "Desktop"},
                  .filePath = {Lang::Icon, "File Path:"},
                  .browse = {Lang::Icon, "Browse..."},
                  .ok = {Lang::Icon, "OK"},
                  .cancel = {Lang::Icon, "Cancel"},
                  .searchPicture = ":/Res/Resource",
                  .fileFilter = "Image Files (*.bmp *.gif *.jpg *.jpeg *.png)",
                  .cellHeight = 80},
                 path, parent),
      m_iconSize(iconSize), m_library(new QListWidget)
{
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setRange(0, std::ssize(kCellSides) - 1);
    slider->setPageStep(1);
    slider->setTickPosition(QSlider::TicksAbove);
    slider->setValue(iconSize);
    connect(slider, &QSlider::valueChanged, this, &IconDlg::slot_ImageSize);
    BottomRow().addWidget(new QLabel(Lang::Get(Lang::Icon, "Size (Small->Large):")));
    BottomRow().addWidget(slider);

    FillLibrary();
    DrawLibrary(slider->value());
    // Not the current item: the first icon becomes that as soon as the focus passes through the list.
    connect(m_library, &QListWidget::itemSelectionChanged, this, &IconDlg::slot_SelectionChanged);

    auto* searchRow = new QHBoxLayout;
    connect(AddSearchField(*searchRow), &QLineEdit::textChanged, this, &IconDlg::slot_TextChanged);
    Complete(searchRow, m_library, SearchPage);
}

void IconDlg::FillLibrary()
{
    m_library->setViewMode(QListView::IconMode);
    for (const QFileInfo& file : QDir(":/Icon/").entryInfoList(QDir::Files)) {
        auto* item = new QListWidgetItem(file.completeBaseName(), m_library);
        item->setTextAlignment(Qt::AlignHCenter);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        item->setData(kPathRole, file.filePath());
    }
}

void IconDlg::DrawLibrary(int iconSize)
{
    const QSize square = IconSquare(iconSize);
    m_library->setIconSize(square);
    m_library->setGridSize(QSize(1, 1) * kCellSides[iconSize]);
    for (int row = 0; row < m_library->count(); ++row) {
        QListWidgetItem* item = m_library->item(row);
        const Picture picture(item->data(kPathRole).toString());
        item->setIcon(QPixmap::fromImage(picture.Render(square * devicePixelRatio())));
    }
}

void IconDlg::PreviewFile()
{
    if (!Path().isEmpty() && !Path().startsWith(':'))
        ShowPreview(IconSquare(m_iconSize));
}

void IconDlg::FileChosen()
{
    m_library->clearSelection();
    PreviewFile();
}

void IconDlg::slot_TextChanged(const QString& text)
{
    for (int row = 0; row < m_library->count(); ++row)
        m_library->setRowHidden(row, !m_library->item(row)->text().contains(text, Qt::CaseInsensitive));
}

void IconDlg::slot_SelectionChanged()
{
    if (const QListWidgetItem* item = m_library->selectedItems().value(0))
        SetPath(item->data(kPathRole).toString());
}

void IconDlg::slot_ImageSize(int iconSize)
{
    m_iconSize = iconSize;
    DrawLibrary(iconSize);
    PreviewFile();
}

} // namespace kanvix
