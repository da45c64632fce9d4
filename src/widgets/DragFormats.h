#pragma once

// What the element palette hands to the canvas in a drag.

#include <QDataStream>
#include <QIODevice>
#include <QMimeData>

namespace kanvix {

/// Both hold one number: a kind id, and an index into the customize library.
inline const QString kObjectMimeType = "kanvix/object";
inline const QString kCustomizeMimeType = "kanvix/object_customize";

inline void SetDragNumber(QMimeData& data, const QString& mimeType, int number)
{
    QByteArray bytes;
    QDataStream(&bytes, QIODevice::WriteOnly) << number;
    data.setData(mimeType, bytes);
}

/// -1 when the data holds no number.
inline int DragNumber(const QMimeData& data, const QString& mimeType)
{
    QDataStream stream(data.data(mimeType));
    int number = 0;
    stream >> number;
    return stream.status() == QDataStream::Ok ? number : -1;
}

} // namespace kanvix
