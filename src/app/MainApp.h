#pragma once

#include "app/InstanceServer.h"

#include <QApplication>
#include <QLockFile>

namespace kanvix {

/// The per-user data folder. It depends on the application's identity.
QString UserDataDir();

/// The application object. It sees to it that each user runs one instance, to which later starts hand their
/// package.
class MainApp : public QApplication
{
    Q_OBJECT

public:
    MainApp(int& argc, char** argv);

    /// Whether another instance was there first.
    bool IsRunning() const { return m_isRunning; }
    /// Hands the text to that instance; true when it was written.
    bool SendMessage(const QString& text);

signals:
    void signal_MessageAvailable(const QString& text);

private:
    /// Unlike shared memory, a lock file is not left held by a process that was killed.
    QLockFile m_lock;
    InstanceServer m_server;
    bool m_isRunning = false;
};

} // namespace kanvix
