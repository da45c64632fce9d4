#pragma once

#include "export/print/SheetRenderer.h"
#include "widgets/MainDialog.h"

class QGridLayout;
class QLabel;
class QListWidget;

namespace kanvix {

class ArrangementPanel;
class Printer;

/// Gathers the options for paper or for a PDF file beside a preview, and has the sheets output on OK.
class PrintOrPdfDlg : public MainDialog
{
    Q_OBJECT

public:
    PrintOrPdfDlg(bool pdf, const MainDoc& doc, QWidget* parent);

    /// The dialog stays open unless the output succeeds.
    void accept() override;

private:
    void CreatePrintWhat(QGridLayout& grid);
    void CreateTabs(QGridLayout& grid, const SheetOptions& options);
    void CreatePreview(QGridLayout& grid);

    SheetOptions Options() const;
    SheetRenderer Sheets() const;
    bool ExportPdf();
    bool Print();

    void slot_ChangePage();
    void slot_DrawPixmap();

    const bool m_pdfMode;
    const MainDoc& m_doc;
    int m_currentSheet = 1;

    QListWidget* m_printWhatList;
    ArrangementPanel* m_arrangementPanel;
    Printer* m_printerPanel;
    QLabel* m_pixmapLabel;
    QPushButton* m_prevButton;
    QPushButton* m_nextButton;
    QLabel* m_pageLabel;
};

} // namespace kanvix
