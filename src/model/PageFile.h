#pragma once

// The vocabulary that all writers and readers of page XML share.

#include "model/Object.h"

#include <QHash>
#include <QSet>
#include <QXmlStreamWriter>

#include <functional>

namespace kanvix {

struct SaveContext
{
    QXmlStreamWriter& xml;
    /// Turns a page id into its position in the document.
    const MainDoc& doc;
    /// Collects the names of the pictures, all in the work folder, that have to travel with the file.
    QSet<QString>& attachments;
};

struct LoadContext
{
    /// Where the pictures that the file names lie; ends with a slash.
    QString pictureDir;
    /// Pictures that are there but could not be brought into the work folder.
    QStringList errors = {};
    /// From a picture's name in the file to its path in the work folder, empty for a missing one.
    QHash<QString, QString> imported = {};
};

QString RealText(double value);
QString BoolText(bool value);
/// 0 for anything that is not a finite single-precision number.
float ParseReal(QStringView text);
bool ParseBool(QStringView text);
/// The rectangle as a page file holds it: written and read again, each coordinate as RealText() says it.
QRectF SavedRect(const QRectF& rect);

/// An indented UTF-8 document with whatever the function writes.
QByteArray XmlDocument(const std::function<void(QXmlStreamWriter&)>& writeRoot);

/// The bytes that XmlDocument() writes for the text of an element: each escape whole, nothing for a character
/// that it drops, and one for a half of a surrogate pair that stands alone.
qint64 SavedTextBytes(QStringView text);

/// A whole page file.
QByteArray PageXml(const QSize& size, const QString& title, const ObjectList& objects, const MainDoc& doc,
                   QSet<QString>& attachments);

/// Links are read as page numbers. This turns each that is not 0 into a page id, inside groups too.
void ResolveLinks(const ObjectList& objects, const std::function<int(int)>& pageIdOfNumber);

} // namespace kanvix
