#pragma once

#include "base/Status.h"

#include <QByteArray>

#include <functional>

class QFile;
class QIODevice;
class QImage;

namespace kanvix {

/// Opens the file for reading, or tells why it cannot be read.
Status OpenToRead(QFile& file);
Result<QByteArray> ReadFile(const QString& path);

/// Replaces the file all at once: after a failure or a crash it is whole, either old or new.
/// Everything the user keeps is written through this function.
Status WriteFile(const QString& path, const QByteArray& bytes);

/// WriteFile() of what the writer puts into the device as it makes it, for output too large to hold: the file
/// is replaced only where the writer returns true and every byte it wrote reached the file.
Status WriteFileAsMade(const QString& path, const std::function<bool(QIODevice& device)>& write);

/// Writes a scratch file that nothing keeps beyond this run: no sync to disk, and a crash may leave it cut
/// short. A failed write leaves no file.
Status WriteScratchFile(const QString& path, const QByteArray& bytes);

/// WriteFile() of the image encoded in a format such as "PNG".
Status WriteImage(const QString& path, const QImage& image, const char* format, int quality = -1);

/// WriteFile() of the source's content. The copy does not inherit the source's permissions.
Status CopyFileContent(const QString& source, const QString& target);

/// Why the name cannot name a file here, in words, or nothing: it holds control characters, or is longer
/// than a file system allows. Slashes are IsPlainFileName()'s to refuse.
QString FileNameFault(const QString& name);

/// Whether the name, put behind a folder, stays inside that folder and can name a file there.
bool IsPlainFileName(const QString& name);

/// The first of stem + suffix, stem + "-2" + suffix, ... that names nothing, not even a link to nothing.
QString FreeFileName(const QString& stem, const QString& suffix);

/// Deletes a folder with all in it, read-only files and folders too. Links are removed, never followed, and
/// nothing outside the folder has its mode changed.
/// False when there is no such folder or something remains.
bool RemoveDirRecursive(const QString& path);

} // namespace kanvix
