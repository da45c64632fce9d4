#include "base/platform/HelperProcess.h"

#include <QElapsedTimer>
#include <QFile>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <functional>
#include <mutex>
#include <thread>

extern char** environ;

namespace kanvix {
namespace {

#if defined(__SANITIZE_ADDRESS__)
// Where a sanitizer tells what went wrong in the helper.
constexpr int kClosedStandard[] = {0, 1};
#else
constexpr int kClosedStandard[] = {0, 1, 2};
#endif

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

// What a helper finds in its environment: where its fonts, locale, libraries and plugins are, and the
// options of the sanitizers where it is built with them.
bool IsHelperVariable(QByteArrayView name)
{
    static const char* const kNames[] = {"HOME",
                                         "LANG",
                                         "LANGUAGE",
                                         "TMPDIR",
                                         "XDG_DATA_DIRS",
                                         "XDG_DATA_HOME",
                                         "XDG_CONFIG_DIRS",
                                         "XDG_CONFIG_HOME",
                                         "XDG_CACHE_HOME",
                                         "FONTCONFIG_FILE",
                                         "FONTCONFIG_PATH",
                                         "LD_LIBRARY_PATH",
                                         "QT_PLUGIN_PATH",
                                         "ASAN_OPTIONS",
                                         "UBSAN_OPTIONS",
                                         "LSAN_OPTIONS"};
    return name.startsWith("LC_")
           || std::any_of(std::begin(kNames), std::end(kNames),
                          [&](const char* known) { return name == known; });
}

// Moves so many bytes through the socket, one call of send or recv at a time, each after the wait where there
// is one; false at the peer's end, on a failure or when the wait fails. A socket that waits is one that
// never blocks: a call that finds it full or empty waits again.
bool Transfer(int socket, char* buffer, qint64 count, bool sending, const std::function<bool()>& wait)
{
    for (qint64 done = 0; done < count;) {
        if (wait && !wait())
            return false;
        const ssize_t moved = sending ? ::send(socket, buffer + done, size_t(count - done), MSG_NOSIGNAL)
                                      : ::recv(socket, buffer + done, size_t(count - done), 0);
        if (moved < 0 && (errno == EINTR || (wait && (errno == EAGAIN || errno == EWOULDBLOCK))))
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
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        m_startError = errno;
        return;
    }
    // The program's end waits in poll, never in a call.
    if (fcntl(ends[0], F_SETFL, fcntl(ends[0], F_GETFL) | O_NONBLOCK) != 0) {
        m_startError = errno;
        close(ends[0]);
        close(ends[1]);
        return;
    }
    const QByteArray path = QFile::encodeName(program);
    QList<QByteArray> words{path};
    for (const QString& argument : arguments)
        words += argument.toLocal8Bit();
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    std::vector<char*> environment;
    for (char** variable = environ; *variable; ++variable) {
        const QByteArrayView entry(*variable);
        if (IsHelperVariable(entry.first(std::max<qsizetype>(entry.indexOf('='), 0))))
            environment.push_back(*variable);
    }
    environment.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The helper holds its socket and nothing else of the program's: no descriptor that the program
    // inherited, nor its terminal. dup2 clears close-on-exec on the copy, made before a standard descriptor
    // that the socket may hold is opened again; the parent's end stays closed in the child.
    posix_spawn_file_actions_adddup2(&actions, ends[1], kHelperSocket);
    for (const int standard : kClosedStandard)
        posix_spawn_file_actions_addopen(&actions, standard, "/dev/null", standard == 0 ? O_RDONLY : O_WRONLY,
                                         0);
    posix_spawn_file_actions_addclosefrom_np(&actions, kHelperSocket + 1);
    // A group of its own, which a kill ends whole, with whatever the helper started.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t pid = -1;
    m_startError =
        posix_spawn(&pid, path.constData(), &actions, &attributes, argv.data(), environment.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (m_startError != 0) {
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
        ::kill(-pid_t(m_pid), SIGKILL);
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
    // Closing the socket ends an idle helper, but not one at work. The group is killed before its leader is
    // reaped, while no other group can take its number.
    ::kill(-pid_t(pid), SIGKILL);
    int status = 0;
    while (waitpid(pid_t(pid), &status, 0) < 0 && errno == EINTR) {
    }
    m_endedByItself = !(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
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
