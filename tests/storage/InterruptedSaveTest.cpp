#include "base/Zip.h"
#include "storage/Package.h"
#include "support/Support.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <csignal>

namespace kanvix::test {
namespace {

constexpr int kPages = 8;
constexpr int kElements = 200;

/// Runs the program that saves a package again and again, and tells what it has saved.
class Saver
{
public:
    explicit Saver(const QString& package)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(KANVIX_KEEP_SAVING,
                        {package, TempPath("saver"), QString::number(kPages), QString::number(kElements)});
    }

    ~Saver()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    /// The number of the last save that has ended, once there is one. -1 when the program has stopped.
    int WaitForSave(int after)
    {
        while (LastSaved() <= after) {
            if (!m_process.waitForReadyRead(60'000))
                return -1;
        }
        return LastSaved();
    }

    /// Stops the program where it is, as a kill would, but only until Resume().
    void Pause()
    {
        ::kill(pid_t(m_process.processId()), SIGSTOP);
        // The signal takes effect once a system call under way has ended, as a kill would.
        QFile stat(QString("/proc/%1/stat").arg(m_process.processId()));
        for (QDeadlineTimer deadline(10'000); !deadline.hasExpired(); QThread::usleep(50)) {
            if (!stat.open(QIODevice::ReadOnly))
                break;
            const QByteArray fields = stat.readAll();
            stat.close();
            if (const char state = fields.at(fields.lastIndexOf(") ") + 2); state == 'T' || state == 'Z')
                break;
        }
    }

    void Resume() { ::kill(pid_t(m_process.processId()), SIGCONT); }

    /// The number of the last save that ended before the kill.
    int Kill()
    {
        m_process.kill();
        m_process.waitForFinished();
        return LastSaved();
    }

private:
    int LastSaved()
    {
        m_output += m_process.readAllStandardOutput();
        const QList<QByteArray> lines = m_output.trimmed().split('\n');
        return lines.constLast().isEmpty() ? -1 : lines.constLast().toInt();
    }

    QProcess m_process;
    QByteArray m_output;
};

/// Whether the archive is whole: every entry there, and each of them as it was written.
bool IsWhole(const QString& path)
{
    ZipReader archive;
    if (archive.Open(path).Failed() || archive.Entries().size() != kPages + 1)
        return false;
    QByteArray content;
    for (const ZipReader::Entry& entry : archive.Entries()) {
        if (archive.Read(entry, content).Failed())
            return false;
    }
    return true;
}

} // namespace

// A program killed at any moment of a save leaves the package of the save before, or of that save, whole.
// While the saving program is paused the files are as a kill would leave them, so each pause tries one
// moment.
TEST(Package, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewPackage)
{
    constexpr int kKills = 3;
    constexpr int kPauses = 80;
    const QString path = TempPath("killed.kanvix");
    QRandomGenerator random(7);
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE(kill);
        Saver saver(path);
        QElapsedTimer timer;
        ASSERT_GE(saver.WaitForSave(-1), 0) << "the saving program stopped";
        timer.start();
        const int first = saver.WaitForSave(0);
        ASSERT_GE(first, 1);
        const auto saveTime = quint32(std::max<qint64>(1, timer.nsecsElapsed() / 1000 / first));

        for (int pause = 0; pause < kPauses; ++pause) {
            QThread::usleep(random.bounded(saveTime));
            saver.Pause();
            const bool whole = IsWhole(path);
            saver.Resume();
            ASSERT_TRUE(whole) << "pause " << pause;
        }
        QThread::usleep(random.bounded(saveTime));
        const int last = saver.Kill();

        MainDoc doc;
        ASSERT_EQ(OpenPackage(doc, path, false).errors, QStringList());
        ASSERT_EQ(doc.PageCount(), kPages);
        const QString title = doc.CurrentPage().title;
        EXPECT_TRUE(title == QString::number(last) || title == QString::number(last + 1))
            << qPrintable(title) << " after " << last;
        for (const auto& page : doc.Pages()) {
            EXPECT_EQ(page->title, title);
            EXPECT_EQ(page->objects.size(), size_t(kElements));
        }
    }
}

} // namespace kanvix::test
