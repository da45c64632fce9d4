#include "export/print/PrintOrPdfDlg.h"

#include "base/Folders.h"
#include "base/Lang.h"
#include "base/picture/Picture.h"
#include "base/picture/PictureStore.h"
#include "dialogs/ListWidgetDelegate.h"
#include "export/AwaitPictures.h"
#include "export/ExportMessages.h"
#include "export/print/ArrangementPanel.h"
#include "export/print/Printer.h"
#include "export/print/SheetOutput.h"
#include "widgets/FileDialogs.h"
#include "widgets/WaitCursor.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

namespace kanvix {
namespace {

// In the order of SheetOptions::PrintWhat.
constexpr std::pair<LangText, const char*> kPrintWhat[] = {
    {{Lang::Print, "Thumbnails"}, ":/Res/Print_Thumbnails"},
    {{Lang::Print, "Handouts"}, ":/Res/Print_Handouts"},
    {{Lang::Print, "Full Page"}, ":/Res/Print_Full"},
};

} // namespace

PrintOrPdfDlg::PrintOrPdfDlg(bool pdf, const MainDoc& doc, QWidget* parent)
    : MainDialog(parent), m_pdfMode(pdf), m_doc(doc)
{
    setWindowTitle(pdf ? Lang::Get(Lang::Print, "Export to PDF") : Lang::Get(Lang::Print, "Print"));
    const SheetOptions options = SheetOptions::Load();
    auto* content = new QWidget;
    auto* grid = new QGridLayout(content);
    CreatePrintWhat(*grid);
    CreateTabs(*grid, options);
    CreatePreview(*grid);
    grid->addWidget(MakeButtonBox(Lang::Get(Lang::Print, "OK"), Lang::Get(Lang::Print, "Cancel")), 3, 4);
    SetFixedContent(content); // While the thumbnail size is still shown.

    m_printWhatList->setCurrentRow(options.printWhat);
    connect(m_printWhatList, &QListWidget::currentRowChanged, this, &PrintOrPdfDlg::slot_ChangePage);
    // The preview shows each picture as its decode arrives.
    connect(&PictureStore::Instance(), &PictureStore::signal_Ready, this, &PrintOrPdfDlg::slot_DrawPixmap);
    slot_ChangePage();
}

void PrintOrPdfDlg::CreatePrintWhat(QGridLayout& grid)
{
    m_printWhatList = new QListWidget;
    m_printWhatList->setItemDelegate(new ListWidgetDelegate(m_printWhatList));
    m_printWhatList->setFrameStyle(QFrame::NoFrame);
    m_printWhatList->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_printWhatList->viewport()->setBackgroundRole(QPalette::Window);
    m_printWhatList->setViewMode(QListView::IconMode);
    m_printWhatList->setUniformItemSizes(true);
    m_printWhatList->setIconSize({64, 64});
    m_printWhatList->setGridSize({100, 100});
    m_printWhatList->setMovement(QListView::Static);
    m_printWhatList->setFixedWidth(100);
    for (const auto& [text, picture] : kPrintWhat) {
        auto* item = new QListWidgetItem(PictureIcon(picture), text.Translated(), m_printWhatList);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        item->setSizeHint({96, 92}); // Room for every name, whatever the length of the first.
    }
    grid.addWidget(new QLabel(Lang::Get(Lang::Print, "Print what:")), 0, 0);
    grid.addWidget(m_printWhatList, 1, 0, 2, 1);
}

void PrintOrPdfDlg::CreateTabs(QGridLayout& grid, const SheetOptions& options)
{
    m_arrangementPanel = new ArrangementPanel(options, this);
    connect(m_arrangementPanel, &ArrangementPanel::signal_PrinterValueChanged, this,
            &PrintOrPdfDlg::slot_DrawPixmap);
    m_printerPanel = new Printer(m_pdfMode, this);
    connect(m_printerPanel, &Printer::signal_PrinterValueChanged, this, &PrintOrPdfDlg::slot_DrawPixmap);

    auto* tabs = new QTabWidget;
    tabs->addTab(m_arrangementPanel, Lang::Get(Lang::Print, "Page Arrangement"));
    tabs->addTab(m_printerPanel,
                 m_pdfMode ? Lang::Get(Lang::Print, "PDF Setup") : Lang::Get(Lang::Print, "Printer Setup"));
    grid.addWidget(tabs, 0, 1, 3, 1);
}

void PrintOrPdfDlg::CreatePreview(QGridLayout& grid)
{
    m_pixmapLabel = new QLabel;
    m_pixmapLabel->setBackgroundRole(QPalette::Dark);
    m_pixmapLabel->setFixedSize(300, 450);
    m_pixmapLabel->setAlignment(Qt::AlignCenter);
    const auto stepButton = [this](const QString& text, int step) {
        auto* button = new QPushButton(text);
        button->setMaximumSize(25, 25);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, step] {
            m_currentSheet += step;
            slot_DrawPixmap();
        });
        return button;
    };
    m_prevButton = stepButton("<<", -1);
    m_nextButton = stepButton(">>", 1);
    m_pageLabel = new QLabel;

    grid.addWidget(new QLabel(Lang::Get(Lang::Print, "Print Preview:")), 0, 2, 1, 3);
    grid.addWidget(m_pixmapLabel, 1, 2, 1, 3);
    grid.addWidget(m_prevButton, 2, 2);
    grid.addWidget(m_nextButton, 2, 3);
    grid.addWidget(m_pageLabel, 2, 4, Qt::AlignJustify);
}

SheetOptions PrintOrPdfDlg::Options() const
{
    return m_arrangementPanel->Options(m_printWhatList->currentRow());
}

SheetRenderer PrintOrPdfDlg::Sheets() const
{
    return {m_doc, Options(), m_printerPanel->ChosenPaper()};
}

void PrintOrPdfDlg::slot_ChangePage()
{
    m_arrangementPanel->HideThumbnailSize(m_printWhatList->currentRow() == SheetOptions::FullPage);
    slot_DrawPixmap();
}

void PrintOrPdfDlg::slot_DrawPixmap()
{
    const SheetRenderer sheets = Sheets();
    const int count = sheets.SheetCount();
    if (m_currentSheet > count)
        m_currentSheet = 1;
    m_pixmapLabel->setPixmap(PreviewSheet(sheets, m_currentSheet, m_pixmapLabel->size(), devicePixelRatio()));
    m_prevButton->setEnabled(m_currentSheet > 1);
    m_nextButton->setEnabled(m_currentSheet < count);
    m_pageLabel->setText(QString("%1/%2").arg(m_currentSheet).arg(count));
}

void PrintOrPdfDlg::accept()
{
    if (!(m_pdfMode ? ExportPdf() : Print()))
        return;
    Options().Save();
    MainDialog::accept();
}

bool PrintOrPdfDlg::ExportPdf()
{
    const QString path =
        AskSaveName(this, Lang::Get(Lang::MessageBox, "Save"), DefaultFileName(), {"Pdf Files (*.pdf)"}).path;
    if (path.isEmpty())
        return false;
    SetLastDir(path, false);
    const SheetRenderer sheets = Sheets();
    if (!AwaitPictures(this, windowTitle(), [&] { PrepareSheets(sheets); }))
        return false;
    const WaitCursor wait;
    const Status written = WritePdf(sheets, path);
    ShowExportResult(this, path, written ? QStringList() : QStringList(written.Error()));
    return bool(written);
}

bool PrintOrPdfDlg::Print()
{
    const SheetRenderer sheets = Sheets();
    if (!AwaitPictures(this, windowTitle(), [&] { PrepareSheets(sheets); }))
        return false;
    const WaitCursor wait;
    const Status printed = PrintSheets(sheets, m_printerPanel->Device(), m_printerPanel->GetCopies());
    if (!printed)
        ShowExportFailure(this, {printed.Error()});
    return bool(printed);
}

} // namespace kanvix
