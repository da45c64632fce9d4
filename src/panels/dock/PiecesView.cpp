#include "panels/dock/PiecesView.h"

#include "model/MainDoc.h"
#include "panels/dock/PictureList.h"
#include "widgets/DragFormats.h"
#include "widgets/Prompts.h"

#include <QDropEvent>

namespace kanvix {

PiecesView::PiecesView(MainDoc& doc, QWidget* parent)
    : CardView(parent), m_doc(doc), m_model(new PiecesModel(doc, this))
{
    setModel(m_model);
    setDragDropMode(DragDrop);
    setDropIndicatorShown(false);
    connect(&m_doc, &MainDoc::signal_PagesChanged, this, &PiecesView::MarkCurrentPage);
    connect(m_model, &PiecesModel::modelReset, this, &PiecesView::MarkCurrentPage);
}

void PiecesView::MarkCurrentPage()
{
    setCurrentIndex(m_model->index(m_doc.CurrentNumber() - 1));
}

void PiecesView::ShowMarkedPage()
{
    m_doc.SetCurrentPage(currentIndex().row());
}

void PiecesView::SecondaryPress(const QModelIndex& card)
{
    setCurrentIndex(card);
    if (const std::optional<QString> title = AskNewTitle(this, card.data().toString()))
        m_doc.RenamePage(card.row() + 1, *title);
    MarkCurrentPage();
}

void PiecesView::keyPressEvent(QKeyEvent* event)
{
    CardView::keyPressEvent(event);
    ShowMarkedPage();
}

void PiecesView::mousePressEvent(QMouseEvent* event)
{
    CardView::mousePressEvent(event);
    ShowMarkedPage();
}

void PiecesView::mouseDoubleClickEvent(QMouseEvent*)
{
    emit signal_Open();
}

void PiecesView::startDrag(Qt::DropActions)
{
    const QModelIndex card = currentIndex();
    RunDrag(*this, kPageMimeType, card.row(), card.data(Qt::DecorationRole).value<QPixmap>(), {},
            Qt::MoveAction);
}

void PiecesView::dragMoveEvent(QDragMoveEvent* event)
{
    CardView::dragMoveEvent(event); // Scrolls at the edges.
    event->setDropAction(Qt::MoveAction);
    event->setAccepted(event->mimeData()->hasFormat(kPageMimeType));
}

void PiecesView::dropEvent(QDropEvent* event)
{
    stopAutoScroll();
    setState(NoState);
    event->setDropAction(Qt::MoveAction);
    event->setAccepted(event->mimeData()->hasFormat(kPageMimeType));

    const int from = DragNumber(*event->mimeData(), kPageMimeType);
    const int to = indexAt(event->position().toPoint()).row();
    if (from != to && m_model->hasIndex(from, 0) && to >= 0) {
        m_doc.MovePage(from, to);
        m_doc.SetCurrentPage(to);
    }
}

} // namespace kanvix
