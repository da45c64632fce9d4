#include "app/MainApp.h"

#include "app/DialogStyle.h"
#include "base/Identity.h"

#include <QCryptographicHash>
#include <QLocalSocket>
#include <QStandardPaths>

namespace kanvix {
namespace {

constexpr int kTimeoutMs = 1000;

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
    if (m_lock.tryLock())
        Listen();
    else if (m_lock.error() == QLockFile::LockFailedError)
        m_isRunning = true;
    else
        qWarning("Unable to create single instance.");
}

void MainApp::Listen()
{
    connect(&m_localServer, &QLocalServer::newConnection, this, &MainApp::slot_ReceiveMessage);
    m_localServer.setSocketOptions(QLocalServer::UserAccessOption);
    // With the lock in hand, a socket of this name can only be left over.
    QLocalServer::removeServer(SocketName());
    m_localServer.listen(SocketName());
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

void MainApp::slot_ReceiveMessage()
{
    const std::unique_ptr<QLocalSocket> socket(m_localServer.nextPendingConnection());
    if (socket && socket->waitForReadyRead(kTimeoutMs))
        emit signal_MessageAvailable(QString::fromUtf8(socket->readAll().constData()));
}

} // namespace kanvix
