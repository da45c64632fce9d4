#include "panels/dock/PiecesView.h"

#include "model/MainDoc.h"
#include "panels/dock/PictureList.h"
#include "widgets/DragFormats.h"
#include "widgets/Prompts.h"

#include <QDropEvent>
#include <QPainter>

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

QRect PiecesView::DropMarker(const QDropEvent& event) const
{
    constexpr int kWidth = 6;
    const int from = DragNumber(*event.mimeData(), kPageMimeType);
    const QModelIndex target = indexAt(event.position().toPoint());
    if (!target.isValid() || !m_model->hasIndex(from, 0) || target.row() == from)
        return {};
    // Half a cell from the middle of the card, in the gap beside it.
    const QRect card = visualRect(target);
    const int gap = card.center().x() + gridSize().width() / 2 * (from < target.row() ? 1 : -1);
    const int inset = (gridSize().height() - iconSize().height()) / 2;
    return {gap - kWidth / 2, card.top() + inset, kWidth, card.height() - 2 * inset};
}

void PiecesView::ShowDropMarker(const QRect& marker)
{
    if (marker == m_dropMarker)
        return;
    viewport()->update(std::exchange(m_dropMarker, marker));
    viewport()->update(m_dropMarker);
}

void PiecesView::dragMoveEvent(QDragMoveEvent* event)
{
    CardView::dragMoveEvent(event); // Scrolls at the edges.
    event->setDropAction(Qt::MoveAction);
    event->setAccepted(event->mimeData()->hasFormat(kPageMimeType));
    ShowDropMarker(DropMarker(*event));
}

void PiecesView::dragLeaveEvent(QDragLeaveEvent* event)
{
    CardView::dragLeaveEvent(event);
    ShowDropMarker({});
}

void PiecesView::dropEvent(QDropEvent* event)
{
    ShowDropMarker({});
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

void PiecesView::paintEvent(QPaintEvent* event)
{
    CardView::paintEvent(event);
    if (!m_dropMarker.isNull())
        QPainter(viewport()).fillRect(m_dropMarker, palette().highlight());
}

} // namespace kanvix
