#include "app/MainApp.h"
#include "app/MainWindow.h"
#include "base/Folders.h"
#include "base/Globals.h"
#include "base/Identity.h"
#include "base/Preferences.h"
#include "base/picture/PictureHelper.h"
#include "widgets/Prompts.h"

#include <QDir>
#include <QSettings>

using namespace kanvix;

namespace {

// Absolute, since another instance has another current folder. Empty unless the last argument is a package.
QString PackageArgument()
{
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2 || !arguments.last().endsWith(".kanvix", Qt::CaseInsensitive))
        return {};
    return QFileInfo(arguments.last()).absoluteFilePath();
}

// An installer may name the folder in the machine-wide settings.
QString AppDir()
{
    const QString path = QSettings(QSettings::SystemScope, AppTitle()).value("Path").toString();
    return !path.isEmpty() && QDir(path).exists() ? QDir(path).absolutePath()
                                                  : QCoreApplication::applicationDirPath();
}

} // namespace

int main(int argc, char** argv)
{
    RegisterIdentity();
    MainApp app(argc, argv);
    const QString package = PackageArgument();
    if (app.IsRunning()) {
        if (!package.isEmpty())
            app.SendMessage(package);
        return 0;
    }

    g_AppDir = AppDir();
    PictureHelpers::Instance().SetProgram(QCoreApplication::applicationDirPath() + "/kanvix-picture");
    InitFolders(UserDataDir());
    LoadSettings();

    MainWindow window;
    // Queued, so that the box never opens in the middle of the work on a picture.
    QObject::connect(
        &PictureHelpers::Instance(), &PictureHelpers::signal_Unavailable, &window,
        [&window](const QString& why) { ShowMessage(&window, QMessageBox::Warning, why); },
        Qt::QueuedConnection);
    window.show();
    window.ReportDamagedFiles();
    FileCommands& files = window.Files();
    QObject::connect(&app, &MainApp::signal_MessageAvailable, &files, &FileCommands::slot_ReceiveMessage);
    files.OpenStartFile(package);
    return app.exec();
}
