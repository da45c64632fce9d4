#pragma once

// What the canvas tells of the files that the user drops or pastes before any of them is opened.

#include <QList>
#include <QString>

class QWidget;

namespace kanvix {

/// A file that was not added, and why.
struct RefusedFile
{
    QString path;
    QString reason;
};

/// Why the file is not to be opened, in words, or nothing: for a regular file of at most so many bytes
/// (any number when negative), and for a file that does not exist, which the caller handles. Only its
/// metadata is read: opening a pipe or a device waits for a writer, and a larger file would be read whole to
/// be refused. A link counts as the file it leads to.
QString FileFault(const QString& path, qint64 mostBytes = -1);

/// What the user is told of a picture that holds more than an entry of a package may.
QString PictureTooLargeMessage();

/// One box that names the files refused with their reasons, as many as it has room for; none when there are
/// none.
void ShowRefusedFiles(QWidget* parent, const QList<RefusedFile>& refused);

} // namespace kanvix
