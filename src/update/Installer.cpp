#include "update/Installer.h"

#include "base/Globals.h"
#include "widgets/platform/OpenUrl.h"

#include <QFile>

namespace kanvix {

QString InstallerPath()
{
    return g_DataDir + "/KanvixUpdate.exe";
}

void RemoveOldUpdater()
{
    QFile::remove(InstallerPath());
}

void RunUpdater()
{
    if (QFile::exists(InstallerPath()))
        OpenUrl(QUrl::fromLocalFile(InstallerPath()));
}

} // namespace kanvix
