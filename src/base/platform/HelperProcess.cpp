#include "base/platform/HelperProcess.h"

#include <QElapsedTimer>
#include <QFile>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <functional>
#include <mutex>
#include <thread>

extern char** environ;

namespace kanvix {
namespace {

// How often the budget is looked at while the helper works.
constexpr int kWatchMilliseconds = 20;

// Guards the process ids against a kill from another thread while their owner reaps them.
std::mutex g_PidMutex;

qint64 Now()
{
    static const QElapsedTimer clock = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return clock.elapsed();
}

// Moves so many bytes through the socket, one call of send or recv at a time, each after the wait where there
// is one; false at the peer's end, on a failure or when the wait fails.
bool Transfer(int socket, char* buffer, qint64 count, bool sending, const std::function<bool()>& wait)
{
    for (qint64 done = 0; done < count;) {
        if (wait && !wait())
            return false;
        const ssize_t moved = sending ? ::send(socket, buffer + done, size_t(count - done), MSG_NOSIGNAL)
                                      : ::recv(socket, buffer + done, size_t(count - done), 0);
        if (moved < 0 && errno == EINTR)
            continue;
        if (moved <= 0)
            return false;
        done += moved;
    }
    return true;
}

} // namespace

qint64 ProcessorMilliseconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    // The name in parentheses may hold blanks; the fields counted come after its end.
    const QByteArray line = stat.read(1024);
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() <= 12)
        return -1;
    static const long ticks = sysconf(_SC_CLK_TCK);
    return (fields[11].toLongLong() + fields[12].toLongLong()) * 1000 / std::max(ticks, 1L);
}

qint64 OwnBytes(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.read(8192).split('\n')) {
        if (line.startsWith("RssAnon:"))
            return line.mid(8).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

HelperProcess::HelperProcess(const QString& program, const QStringList& arguments)
{
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return;
    const QByteArray path = QFile::encodeName(program);
    QList<QByteArray> words{path};
    for (const QString& argument : arguments)
        words += argument.toLocal8Bit();
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // dup2 clears close-on-exec on the copy; the parent's end stays closed in the child.
    posix_spawn_file_actions_adddup2(&actions, ends[1], kHelperSocket);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, path.constData(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (failed != 0) {
        close(ends[0]);
        return;
    }
    m_socket = ends[0];
    m_pid = pid;
}

HelperProcess::~HelperProcess()
{
    Reap();
}

void HelperProcess::EndWithParent()
{
    // A signal at the parent's death would come at the end of the thread that started the helper, which may
    // be a worker of a pool; so the helper looks for itself.
    const pid_t parent = getppid();
    std::thread([parent] {
        while (getppid() == parent)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        _exit(0);
    }).detach();
}

void HelperProcess::Kill()
{
    const std::lock_guard lock(g_PidMutex);
    if (m_pid > 0)
        ::kill(pid_t(m_pid), SIGKILL);
}

void HelperProcess::Reap()
{
    qint64 pid;
    {
        const std::lock_guard lock(g_PidMutex);
        pid = std::exchange(m_pid, -1);
    }
    if (m_socket >= 0)
        close(std::exchange(m_socket, -1));
    if (pid <= 0)
        return;
    // Closing the socket ends an idle helper, but not one at work.
    ::kill(pid_t(pid), SIGKILL);
    while (waitpid(pid_t(pid), nullptr, 0) < 0 && errno == EINTR) {
    }
}

void HelperProcess::StartBudget(const HelperBudget& budget)
{
    m_budget = budget;
    m_startedMs = Now();
    m_startCpuMs = std::max<qint64>(ProcessorMilliseconds(m_pid), 0);
    m_startBytes = std::max<qint64>(OwnBytes(m_pid), 0);
}

bool HelperProcess::WithinBudget()
{
    if (m_budget.wallMilliseconds > 0 && Now() - m_startedMs > m_budget.wallMilliseconds)
        return false;
    const qint64 cpu = ProcessorMilliseconds(m_pid);
    const qint64 bytes = OwnBytes(m_pid);
    return !(m_budget.milliseconds > 0 && cpu >= 0 && cpu - m_startCpuMs > m_budget.milliseconds)
           && !(m_budget.bytes > 0 && bytes >= 0 && bytes - m_startBytes > m_budget.bytes);
}

bool HelperProcess::Wait(short events, std::stop_token stop)
{
    for (;;) {
        if (m_pid <= 0)
            return false;
        if (stop.stop_requested() || !WithinBudget()) {
            Reap();
            return false;
        }
        pollfd entry{m_socket, events, 0};
        const int ready = poll(&entry, 1, kWatchMilliseconds);
        if (ready > 0)
            return true;
        if (ready < 0 && errno != EINTR) {
            Reap();
            return false;
        }
    }
}

bool HelperProcess::Send(QByteArrayView bytes, std::stop_token stop)
{
    const bool sent = Transfer(m_socket, const_cast<char*>(bytes.data()), bytes.size(), true,
                               [&] { return Wait(POLLOUT, stop); });
    if (!sent)
        Reap();
    return sent;
}

bool HelperProcess::Receive(char* buffer, qint64 count, std::stop_token stop)
{
    const bool received = Transfer(m_socket, buffer, count, false, [&] { return Wait(POLLIN, stop); });
    if (!received)
        Reap();
    return received;
}

bool HelperProcess::ReadFully(int socket, char* buffer, qint64 count)
{
    return Transfer(socket, buffer, count, false, {});
}

bool HelperProcess::WriteFully(int socket, const char* buffer, qint64 count)
{
    return Transfer(socket, const_cast<char*>(buffer), count, true, {});
}

} // namespace kanvix
