#pragma once

// What the side dock's three lists have in common.

#include <QListView>

namespace kanvix {

/// A frameless grid of pictures that reflows with the list's width, and can be neither edited nor dragged.
void SetUpPictureList(QListView& list, const QSize& pictureSize, const QSize& cellSize);
void SetListColors(QListView& list, const QColor& ground, const QColor& text);

/// Drags a number under a picture, and returns when it has been dropped.
void RunDrag(QListView& source, const QString& mimeType, int number, const QPixmap& picture,
             const QPoint& hotSpot, Qt::DropAction action);

} // namespace kanvix
