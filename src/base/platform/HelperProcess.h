#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <stop_token>

namespace kanvix {

/// The processor time that a process has spent, of all its threads, in milliseconds; -1 where it cannot be
/// read.
qint64 ProcessorMilliseconds(qint64 pid);
/// The memory that a process holds of its own, shared with no other; -1 where it cannot be read.
qint64 OwnBytes(qint64 pid);

/// What a helper may spend on one piece of work, above what it had when the work began.
struct HelperBudget
{
    /// Processor time, of all its threads.
    qint64 milliseconds = 0;
    /// Memory of its own, not shared with other processes.
    qint64 bytes = 0;
    /// Time on the clock, for a helper that waits on something instead of working.
    qint64 wallMilliseconds = 0;
};

/// A child process that the program talks to over a socket of its own, and kills when it spends more than
/// a budget or when it is told to stop. Used by one thread at a time; any thread may use it.
class HelperProcess
{
public:
    /// Starts the program in a process group of its own, with its standard descriptors on /dev/null and the
    /// few variables of the environment that it needs; the child finds its end of the socket as descriptor
    /// kHelperSocket, and no other descriptor of the program's.
    HelperProcess(const QString& program, const QStringList& arguments);
    ~HelperProcess();
    HelperProcess(const HelperProcess&) = delete;
    HelperProcess& operator=(const HelperProcess&) = delete;

    static constexpr int kHelperSocket = 3;
    /// In the helper: it ends when the program that started it ends, whatever way that ends.
    static void EndWithParent();
    /// In the helper: moves exactly so many bytes through its socket, waiting as long as that takes. False at
    /// the program's end or on a failure.
    static bool ReadFully(int socket, char* buffer, qint64 count);
    static bool WriteFully(int socket, const char* buffer, qint64 count);

    /// Whether it runs and has not failed a call.
    bool IsAlive() const { return m_pid > 0; }
    /// Why it could not be started, as an errno value; 0 where it was.
    int StartError() const { return m_startError; }
    /// Once reaped: whether it ended of itself or by a signal other than a kill, the program's or anyone's.
    bool EndedByItself() const { return m_endedByItself; }

    /// Marks where the budget of the next piece of work starts from.
    void StartBudget(const HelperBudget& budget);
    /// Sends all the bytes, or kills the helper. False once it is dead, out of budget or stopped.
    bool Send(QByteArrayView bytes, std::stop_token stop);
    /// Receives exactly so many bytes into the buffer, or kills the helper.
    bool Receive(char* buffer, qint64 count, std::stop_token stop);

    /// Kills the helper and its process group at once; safe from another thread, which is how quitting stops
    /// a helper in use.
    void Kill();
    /// Kills the helper and waits for its end, on the thread that uses it.
    void Reap();

private:
    bool WithinBudget();
    bool Wait(short events, std::stop_token stop);

    // Written once, before the helper is shared; Kill() only reads it.
    qint64 m_pid = -1;
    int m_socket = -1;
    int m_startError = 0;
    bool m_endedByItself = false;

    HelperBudget m_budget;
    qint64 m_startedMs = 0;
    qint64 m_startCpuMs = 0;
    qint64 m_startBytes = 0;
};

} // namespace kanvix
