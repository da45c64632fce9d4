#include "app/MainApp.h"

#include "app/DialogStyle.h"
#include "base/Identity.h"

#include <QCryptographicHash>
#include <QLocalSocket>
#include <QStandardPaths>

namespace kanvix {
namespace {

constexpr int kTimeoutMs = int(InstanceServer::kTimeout.count());

// A digest, since a socket's name must be short and hold no slash.
QString SocketName()
{
    const QString key = QString("%1-%2").arg(AppTitle(), UserDataDir());
    return "kanvix-" + QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
}

} // namespace

QString UserDataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

MainApp::MainApp(int& argc, char** argv) : QApplication(argc, argv), m_lock(UserDataDir() + "/Instance.lock")
{
    setStyle(new DialogStyle);
    QDir().mkpath(UserDataDir());
    if (m_lock.tryLock()) {
        // With the lock in hand, a server of this name can only be left over, and is taken over.
        connect(&m_server, &InstanceServer::signal_MessageAvailable, this, &MainApp::signal_MessageAvailable);
        m_server.Listen(SocketName());
    } else if (m_lock.error() == QLockFile::LockFailedError)
        m_isRunning = true;
    else
        qWarning("Unable to create single instance.");
}

bool MainApp::SendMessage(const QString& text)
{
    if (!m_isRunning)
        return false;
    QLocalSocket socket;
    socket.connectToServer(SocketName(), QIODevice::WriteOnly);
    if (!socket.waitForConnected(kTimeoutMs))
        return false;
    socket.write(text.toUtf8());
    return socket.waitForBytesWritten(kTimeoutMs);
}

} // namespace kanvix
