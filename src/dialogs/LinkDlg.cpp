#include "dialogs/LinkDlg.h"

#include "base/Lang.h"
#include "base/picture/PictureStore.h"
#include "dialogs/LinkWidget.h"
#include "dialogs/PagePreview.h"
#include "model/MainDoc.h"

#include <QGridLayout>
#include <QPushButton>
#include <QScrollArea>

namespace kanvix {

LinkDlg::LinkDlg(const MainDoc& doc, const Object* element, QWidget* parent)
    : MainDialog(parent), m_doc(doc), m_rows(new LinkWidget(doc, element, this)),
      m_preview(new PagePreview({350, 280}, this))
{
    setWindowTitle(Lang::Get(Lang::Link, "Link"));

    auto* scrollArea = new QScrollArea;
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scrollArea->setWidget(m_rows);
    scrollArea->setAlignment(Qt::AlignHCenter);
    scrollArea->setMinimumWidth(350);
    scrollArea->setFixedHeight(m_preview->height());
    connect(m_rows, &LinkWidget::signal_PageChosen, this, &LinkDlg::slot_PreviewPage);
    connect(&PictureStore::Instance(), &PictureStore::signal_Ready, this,
            [this] { slot_PreviewPage(m_previewed); });
    slot_PreviewPage(0);

    auto* clearAll = new QPushButton(Lang::Get(Lang::Link, "Clear All"));
    connect(clearAll, &QPushButton::clicked, this, &LinkDlg::slot_ClearAll);

    auto* grid = new QGridLayout(this);
    grid->addWidget(scrollArea, 0, 0);
    grid->addWidget(m_preview, 0, 1);
    grid->addWidget(clearAll, 1, 0, Qt::AlignLeft);
    grid->addWidget(MakeButtonBox(Lang::Get(Lang::Link, "OK"), Lang::Get(Lang::Link, "Cancel")), 1, 1,
                    Qt::AlignRight);
    setFixedSize(sizeHint());
}

void LinkDlg::accept()
{
    m_links = m_rows->Links();
    QDialog::accept();
}

void LinkDlg::slot_PreviewPage(int number)
{
    m_previewed = number;
    if (number == 0)
        m_preview->ShowWord("None");
    else if (const MainPage* page = m_doc.PageAt(number))
        m_preview->ShowPage(*page);
}

void LinkDlg::slot_ClearAll()
{
    m_links.clear();
    QDialog::accept();
}

} // namespace kanvix
