#pragma once

#include "widgets/MainDialog.h"

class QListWidget;

namespace kanvix {

class MainDoc;
class PagePreview;

/// Puts closed pages back into the document, or deletes them all. Rejected, it has changed nothing.
class RestoreDlg : public MainDialog
{
    Q_OBJECT

public:
    RestoreDlg(MainDoc& doc, QWidget* parent);

    /// Restores the ticked pages.
    void accept() override;

private:
    void slot_CurrentItemChanged();
    void slot_RemoveAll();

    MainDoc& m_doc;
    /// Its rows are the closed pages, in their order.
    QListWidget* m_list;
    PagePreview* m_preview;
};

} // namespace kanvix
