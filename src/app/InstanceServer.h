#pragma once

#include <QLocalServer>

#include <chrono>

namespace kanvix {

/// Receives the texts that later starts hand over, one to a connection, without waiting for any: a text ends
/// when its sender disconnects, or when its time is up with what has arrived by then. A connection that says
/// nothing in that time, or more than a path can be, is dropped.
class InstanceServer : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kTimeout{1000};
    /// Far above the longest path a system takes.
    static constexpr qint64 kMaxMessageBytes = 64 * 1024;

    explicit InstanceServer(std::chrono::milliseconds timeout = kTimeout) : m_timeout(timeout) {}

    /// Takes the name over from a server that is gone. Only this user may connect.
    bool Listen(const QString& name);

signals:
    /// Once for each text, decoded from UTF-8 up to its first zero byte.
    void signal_MessageAvailable(const QString& text);

private:
    void slot_NewConnection();

    const std::chrono::milliseconds m_timeout;
    QLocalServer m_server;
};

} // namespace kanvix
