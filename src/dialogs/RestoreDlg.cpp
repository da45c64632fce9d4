#include "dialogs/RestoreDlg.h"

#include "base/Lang.h"
#include "base/picture/PictureStore.h"
#include "dialogs/PagePreview.h"
#include "model/Caption.h"
#include "model/MainDoc.h"
#include "widgets/Prompts.h"

#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>

namespace kanvix {

RestoreDlg::RestoreDlg(MainDoc& doc, QWidget* parent)
    : MainDialog(parent), m_doc(doc), m_list(new QListWidget(this)),
      m_preview(new PagePreview({400, 320}, this))
{
    setWindowTitle(Lang::Get(Lang::Restore, "Restore Closed Pages"));

    m_list->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_list->setFixedSize(150, 320);
    for (const auto& page : doc.ClosedPages())
        (new QListWidgetItem(ElidedLine(m_list->fontMetrics(), page->title), m_list))
            ->setCheckState(Qt::Unchecked);
    connect(m_list, &QListWidget::currentItemChanged, this, &RestoreDlg::slot_CurrentItemChanged);
    // The page is looked up again, since it may be gone by the time a picture of it is ready.
    connect(&PictureStore::Instance(), &PictureStore::signal_Ready, this,
            &RestoreDlg::slot_CurrentItemChanged);
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
    else
        m_preview->ShowWord("Empty");
    m_list->setFocus();

    auto* clearAll = new QPushButton(Lang::Get(Lang::Restore, "Clear All"));
    clearAll->setEnabled(m_list->count() > 0);
    connect(clearAll, &QPushButton::clicked, this, &RestoreDlg::slot_RemoveAll);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(Lang::Get(Lang::Restore, "Found %1 closed pages.").arg(m_list->count())), 0, 0,
                    1, 2);
    grid->addWidget(m_list, 1, 0);
    grid->addWidget(m_preview, 1, 1);
    grid->addWidget(clearAll, 2, 0, Qt::AlignLeft);
    grid->addWidget(MakeButtonBox(Lang::Get(Lang::Restore, "OK"), Lang::Get(Lang::Restore, "Cancel")), 2, 1,
                    Qt::AlignRight);
    setFixedSize(sizeHint());
}

void RestoreDlg::accept()
{
    // Collected first, since restoring a page shifts those behind it.
    QList<const MainPage*> ticked;
    for (int row = 0; row < m_list->count(); ++row) {
        if (m_list->item(row)->checkState() == Qt::Checked)
            ticked.append(m_doc.ClosedPages()[row].get());
    }
    for (const MainPage* page : ticked)
        m_doc.RestoreClosedPage(page);
    QDialog::accept();
}

void RestoreDlg::slot_CurrentItemChanged()
{
    const int row = m_list->currentRow();
    if (row >= 0 && row < std::ssize(m_doc.ClosedPages()))
        m_preview->ShowPage(*m_doc.ClosedPages()[row]);
}

void RestoreDlg::slot_RemoveAll()
{
    if (!Confirm(this, Lang::Get(Lang::MessageBox, "Delete all closed pages."),
                 Lang::Get(Lang::MessageBox, "Will delete all closed pages, whether to continue?")))
        return;
    m_doc.ClearClosedPages();
    QDialog::accept();
}

} // namespace kanvix
