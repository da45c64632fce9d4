#include "panels/dock/PictureList.h"

#include "widgets/DragFormats.h"
#include "widgets/ScrollBarStyle.h"

#include <QDrag>
#include <QScrollBar>

namespace kanvix {

void SetUpPictureList(QListView& list, const QSize& pictureSize, const QSize& cellSize)
{
    list.setFrameStyle(QFrame::NoFrame);
    list.setAttribute(Qt::WA_MacShowFocusRect, false);
    list.setViewMode(QListView::IconMode);
    list.setMovement(QListView::Static);
    list.setResizeMode(QListView::Adjust);
    list.setSelectionRectVisible(false);
    list.setEditTriggers(QListView::NoEditTriggers);
    list.setUniformItemSizes(true);
    list.setIconSize(pictureSize);
    list.setGridSize(cellSize);
    list.setVerticalScrollMode(QListView::ScrollPerPixel);
    list.verticalScrollBar()->setSingleStep(cellSize.height() / 3); // A row for a notch of the wheel.
    // Last: the view mode and the movement leave the list and its viewport at odds about drops.
    list.setDragDropMode(QListView::NoDragDrop);
    SetScrollBarStyle(list);
}

void SetListColors(QListView& list, const QColor& ground, const QColor& text)
{
    QPalette palette = list.palette();
    palette.setColor(QPalette::Base, ground);
    palette.setColor(QPalette::Text, text);
    list.setPalette(palette);
}

void RunDrag(QListView& source, const QString& mimeType, int number, const QPixmap& picture,
             const QPoint& hotSpot, Qt::DropAction action)
{
    auto* data = new QMimeData;
    SetDragNumber(*data, mimeType, number);
    auto* drag = new QDrag(&source);
    drag->setMimeData(data);
    drag->setPixmap(picture);
    drag->setHotSpot(hotSpot);
    drag->exec(action);
}

} // namespace kanvix
