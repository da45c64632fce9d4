#include "app/InstanceServer.h"

#include <QLocalSocket>
#include <QTimer>

namespace kanvix {

bool InstanceServer::Listen(const QString& name)
{
    connect(&m_server, &QLocalServer::newConnection, this, &InstanceServer::slot_NewConnection,
            Qt::UniqueConnection);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(name);
    return m_server.listen(name);
}

void InstanceServer::slot_NewConnection()
{
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        // Ends the connection once, with its text or without; the timer may come after the end.
        const auto end = [this, socket](bool deliver) {
            if (socket->property("ended").toBool())
                return;
            socket->setProperty("ended", true);
            socket->disconnect(this);
            const QByteArray bytes = socket->readAll();
            socket->abort();
            socket->deleteLater();
            if (deliver && !bytes.isEmpty() && bytes.size() <= kMaxMessageBytes)
                emit signal_MessageAvailable(QString::fromUtf8(bytes.constData()));
        };
        connect(socket, &QLocalSocket::readyRead, this, [socket, end] {
            if (socket->bytesAvailable() > kMaxMessageBytes)
                end(false);
        });
        connect(socket, &QLocalSocket::disconnected, this, [end] { end(true); });
        QTimer::singleShot(m_timeout, socket, [end] { end(true); });
        if (socket->state() != QLocalSocket::ConnectedState)
            end(true); // Gone before it was taken, perhaps with its text.
    }
}

} // namespace kanvix
