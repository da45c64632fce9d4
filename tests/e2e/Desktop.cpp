#include "e2e/Desktop.h"

#include "storage/Package.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <sys/prctl.h>
#include <sys/stat.h>

#include <csignal>
#include <ranges>

namespace kanvix::test {
namespace {

// Reached only by a test that fails.
constexpr int kPatienceMs = 60'000;
constexpr int kPollMs = 20;

void Require(bool condition, const QString& what)
{
    if (!condition)
        throw std::runtime_error("Waited in vain for " + what.toStdString());
}

QStringList MoveTo(const QPoint& point)
{
    return {"mousemove", QString::number(point.x()), QString::number(point.y())};
}

ino_t Inode(const QString& path)
{
    struct stat status = {};
    return stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

} // namespace

void Desktop::SetUp()
{
    // Nothing of the real desktop may reach the program.
    for (const char* name : {"PATH", "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
        m_environment.insert(name, qEnvironmentVariable(name));
    for (const QString name : {"HOME", "TMPDIR", "XDG_RUNTIME_DIR"}) {
        m_environment.insert(name, TempPath(name));
        QDir().mkdir(TempPath(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    m_environment.insert("LANG", "C.UTF-8");
    m_environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");

    // The server picks a free display and prints its number when it is ready.
    const QString screen = QString("%1x%2x24").arg(m_screen.width()).arg(m_screen.height());
    QProcess& server = Spawn("Xvfb", {"-displayfd", "1", "-screen", "0", screen, "-dpi", "96", "-noreset",
                                      "-nocursor", "-fbdir", TempPath("")});
    while (!server.canReadLine())
        Require(server.waitForReadyRead(kPatienceMs), "Xvfb: " + server.readAllStandardError());
    m_environment.insert("DISPLAY", ':' + server.readLine().trimmed());

    Spawn("openbox", {"--sm-disable", "--startup", "touch ready"}); // It runs that in the home folder.
    WaitUntil("openbox", [] { return QFile::exists(TempPath("HOME/ready")); });
}

void Desktop::TearDown()
{
    if (HasFailure() && m_environment.contains("DISPLAY")) {
        // A parameterised test's name holds a slash.
        const QString name =
            QString(testing::UnitTest::GetInstance()->current_test_info()->name()).replace('/', '_');
        Screenshot().save(QString("%1/%2.png").arg(QCoreApplication::applicationDirPath(), name));
    }
    for (const auto& process : m_processes | std::views::reverse) {
        process->terminate();
        process->waitForFinished();
        if (HasFailure())
            std::cerr << process->readAllStandardError().toStdString();
    }
}

QProcess& Desktop::Spawn(const QString& program, const QStringList& arguments, const QString& folder)
{
    QProcess& process = *m_processes.emplace_back(std::make_unique<QProcess>());
    process.setProcessEnvironment(m_environment);
    process.setWorkingDirectory(folder);
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); }); // Should the test be killed.
    process.start(program, arguments);
    Require(process.waitForStarted(kPatienceMs), "the start of " + program);
    return process;
}

QProcess& Desktop::Launch(const QStringList& arguments, const QString& folder)
{
    return Spawn(KANVIX_PROGRAM, arguments, folder);
}

QProcess& Desktop::StartEditor(const QStringList& arguments, const QString& title)
{
    QProcess& editor = Launch(arguments);
    WaitForWindow(title);
    WaitUntil("the maximized window", [this] { return ActiveWindowSize().width() == m_screen.width(); });
    return editor;
}

void Desktop::WaitForExit(QProcess& process)
{
    Require(process.state() == QProcess::NotRunning || process.waitForFinished(kPatienceMs), "the exit");
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
}

QString Desktop::Xdotool(const QStringList& arguments)
{
    QProcess& process = Spawn("xdotool", arguments);
    Require(process.waitForFinished(kPatienceMs), "xdotool " + arguments.join(' '));
    const QString output = process.readAllStandardOutput().trimmed();
    m_processes.pop_back();
    return output;
}

void Desktop::Keys(const QString& keys)
{
    Xdotool(QStringList("key") + keys.split(' '));
}

void Desktop::Type(const QString& text)
{
    Xdotool({"type", "--", text});
}

void Desktop::Click(const QPoint& point, int button)
{
    Xdotool(MoveTo(point) << "click" << QString::number(button));
}

void Desktop::Drag(const QPoint& from, const QPoint& to)
{
    PressAndMove(from, to);
    Xdotool({"mouseup", "1"});
}

qsizetype Desktop::ProgramWindows()
{
    return Xdotool({"search", "--onlyvisible", "--class", "kanvix"}).split('\n', Qt::SkipEmptyParts).size();
}

void Desktop::DragAndDrop(const QPoint& from, const QPoint& to)
{
    // The picture of a drag has a window of its own, which closes when the drop is done.
    const qsizetype before = ProgramWindows();
    PressAndMove(from, to);
    // A busy program gets the moves as one, and a view starts its drag only at the second move it sees.
    WaitUntil("the picture of the drag", [&] {
        if (ProgramWindows() > before)
            return true;
        Xdotool(MoveTo(to + QPoint(1, 0)) + MoveTo(to));
        return false;
    });
    Xdotool({"mouseup", "1"});
    WaitUntil("the drop", [&] { return ProgramWindows() == before; });
}

void Desktop::PressAndMove(const QPoint& from, const QPoint& to)
{
    constexpr int kSteps = 10;
    Xdotool(MoveTo(from) + QStringList{"mousedown", "1"});
    for (int step = 1; step <= kSteps; ++step)
        Xdotool(MoveTo(from + (to - from) * step / kSteps));
}

void Desktop::WaitUntil(const QString& what, const std::function<bool()>& condition)
{
    for (const QDeadlineTimer deadline(kPatienceMs); !condition(); QThread::msleep(kPollMs))
        Require(!deadline.hasExpired(), what);
}

void Desktop::WaitForWindow(const QString& title)
{
    WaitUntil("the window " + title, [&] {
        return Xdotool({"getwindowfocus", "getwindowname"}).startsWith(title);
    });
}

void Desktop::WaitForPixel(const QPoint& point, const QColor& color)
{
    WaitUntil(QString("%1 at %2, %3").arg(color.name()).arg(point.x()).arg(point.y()),
              [&] { return Screenshot().pixelColor(point) == color; });
}

QColor Desktop::PaintedPixel(const QPoint& point)
{
    QColor color;
    WaitUntil(QString("the first paint at %1, %2").arg(point.x()).arg(point.y()), [&] {
        color = Screenshot().pixelColor(point);
        return color != Qt::black;
    });
    return color;
}

QImage Desktop::Screenshot() const
{
    // The server keeps its screen in a file, whose last bytes are the pixels.
    const QByteArray dump = ContentOf(TempPath("Xvfb_screen0"));
    const QByteArray pixels = dump.right(4 * m_screen.width() * m_screen.height());
    if (pixels.size() == dump.size())
        return {};
    return QImage(reinterpret_cast<const uchar*>(pixels.constData()), m_screen.width(), m_screen.height(),
                  QImage::Format_RGB32)
        .convertToFormat(QImage::Format_RGB888);
}

QSize Desktop::ActiveWindowSize()
{
    const QString geometry = Xdotool({"getwindowfocus", "getwindowgeometry"}).section(' ', -1);
    return {geometry.section('x', 0, 0).toInt(), geometry.section('x', 1).toInt()};
}

void Desktop::QuickAdd(const QString& name)
{
    Keys("plus");
    Type(name);
    // Input that comes while the list of names opens or closes can go to the wrong window: wait for each.
    WaitUntil("the list of names", [this] { return ProgramWindows() > 1; });
    Keys("Return");
    WaitUntil("the list of names to close", [this] { return ProgramWindows() == 1; });
    Click({m_screen.width() / 2, m_screen.height() - 50});
}

QString Desktop::SaveAs(const QString& name)
{
    Keys("ctrl+s");
    WaitForWindow("Save As");
    Type(TempPath(name));
    Keys("Return");
    WaitForWindow(name + " - ");
    return TempPath(name + ".kanvix");
}

void Desktop::SaveAndRead(const QString& path, MainDoc& doc)
{
    // A save replaces the file whole.
    const ino_t former = Inode(path);
    Keys("ctrl+s");
    WaitUntil("the save", [&] { return Inode(path) != former; });
    EXPECT_TRUE(OpenPackage(doc, path, false).read);
}

} // namespace kanvix::test
