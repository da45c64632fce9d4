#pragma once

#include "base/Folders.h"
#include "base/Identity.h"
#include "base/Preferences.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <functional>

namespace kanvix {

/// The main() of a tool that reads or paints pages. The work runs with the default settings, whatever the
/// user's are, and gets the arguments behind the program's name.
inline int RunTool(int argc, char** argv, int requiredArguments, const char* usage,
                   const std::function<Status(const QStringList&)>& work)
{
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() < requiredArguments) {
        qCritical("usage: %s", usage);
        return 1;
    }
    RegisterIdentity();
    const QTemporaryDir data;
    InitFolders(data.path());
    LoadSettings();

    const Status status = work(arguments);
    if (!status)
        qCritical("%s", qPrintable(status.Error()));
    return status ? 0 : 1;
}

} // namespace kanvix
