#pragma once

#include "base/Status.h"

#include <QByteArray>

namespace kanvix {

/// Sets the folder variables of Globals.h from the per-user data folder and g_AppDir, and creates the
/// folders and the settings file.
void InitFolders(const QString& dataDir);

/// Deletes the working folders of this run and of any run that ended without doing so.
void RemoveWorkFolders();

/// Remembers where file dialogs start: at the path itself, or at the folder that holds it.
void SetLastDir(const QString& path, bool isFolder);

/// Puts a picture into the work folder and returns its path there. A file of that name with the same content
/// is reused; one with other content stays, and the new one gets "(1)", "(2)", ... behind its base name.
Result<QString> StoreInWorkFolder(const QString& fileName, const QByteArray& content);

/// StoreInWorkFolder() of the file at the source, under the name given. A file of the unzip folder, which is
/// scratch, is moved rather than copied while no file there has its name.
Result<QString> BringIntoWorkFolder(const QString& source, const QString& fileName);

/// Where an entry of a package that is being opened is unpacked: a picture whose name no file of the work
/// folder has goes there at once, which spares moving it later; anything else into the unzip folder.
QString UnpackedPath(const QString& fileName);

/// StoreInWorkFolder() of a file that the user chose, named after the digest of its content.
Result<QString> CopyIntoWorkFolder(const QString& source);

} // namespace kanvix
