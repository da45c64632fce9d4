#pragma once

#include <QString>

namespace kanvix {

/// Where a downloaded installer lies. InstallerDownload gives this name only to a file that it has checked.
QString InstallerPath();

/// Deletes the installer of an earlier update, if there is one.
void RemoveOldUpdater();

/// Has the desktop start the installer, if there is one. For the moment when the program closes after an
/// accepted UpdateDlg.
void RunUpdater();

} // namespace kanvix
