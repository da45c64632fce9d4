// The real program on an X server of its own: its start, its memory and its rest.

#include "Bench.h"
#include "base/Files.h"
#include "storage/Package.h"

#include <QProcess>
#include <QThread>

#include <unistd.h>

namespace kanvix::bench {
namespace {

class Desktop
{
public:
    Desktop()
    {
        m_environment.insert("PATH", qEnvironmentVariable("PATH"));
        m_environment.insert("HOME", g_WorkDir);
        m_environment.insert("LANG", "C.UTF-8");
        m_environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        const QStringList server{"-displayfd", "1", "-screen", "0", "1920x1080x24", "-dpi", "96", "-noreset"};
        m_environment.insert("DISPLAY", ':' + StartAndAwaitLine(m_server, "Xvfb", server));
        StartAndAwaitLine(m_manager, "openbox", {"--sm-disable", "--startup", "echo ready"});
        m_environment.insert("LD_PRELOAD", KANVIX_PAINT_PROBE);
    }

    ~Desktop()
    {
        for (QProcess* process : {&m_program, &m_manager, &m_server})
            Stop(*process);
    }

    /// Returns when the program's window has been painted.
    void Start(const QString& program, const QStringList& arguments = {})
    {
        StartAndAwaitLine(m_program, program, arguments);
    }

    void Stop() { Stop(m_program); }

    double ResidentMiB() const
    {
        return ProcessFields("statm").value(1).toDouble() * getpagesize() / (1 << 20);
    }

    double ProcessorSeconds() const { return ProcessFields("schedstat").value(0).toDouble() / 1e9; }

private:
    QString StartAndAwaitLine(QProcess& process, const QString& program, const QStringList& arguments) const
    {
        process.setProcessEnvironment(m_environment);
        process.start(program, arguments);
        while (!process.canReadLine()) {
            if (!process.waitForReadyRead())
                qFatal("%s did not start", qPrintable(program));
        }
        return process.readLine().trimmed();
    }

    static void Stop(QProcess& process)
    {
        process.terminate();
        process.waitForFinished();
    }

    QByteArrayList ProcessFields(const QString& file) const
    {
        return ReadFile(QString("/proc/%1/%2").arg(m_program.processId()).arg(file))->split(' ');
    }

    QProcessEnvironment m_environment;
    QProcess m_server;
    QProcess m_manager;
    QProcess m_program;
};

void StartToFirstPaint(benchmark::State& state)
{
    Desktop desktop;
    CompareWith(
        state, [&] { desktop.Start(KANVIX_PROGRAM); }, [&] { desktop.Start(KANVIX_EMPTY_WINDOW); }, 3,
        [&] { desktop.Stop(); });
}
KANVIX_BENCHMARK(StartToFirstPaint);

void IdleWithFiftyPages(benchmark::State& state)
{
    constexpr int kSettleSeconds = 2;
    constexpr int kIdleSeconds = 5;
    constexpr double kTargetMiB = 100;

    MainDoc doc;
    FillDocument(doc, 50, MakeObjects(200, 20, CommonKinds()));
    const QString path = g_DataDir + "/idle.kanvix";
    if (!SavePackage(doc, path))
        qFatal("cannot save");

    Desktop desktop;
    desktop.Start(KANVIX_EMPTY_WINDOW);
    QThread::sleep(kSettleSeconds);
    const double emptyMiB = desktop.ResidentMiB();
    desktop.Stop();

    desktop.Start(KANVIX_PROGRAM, {path});
    QThread::sleep(kSettleSeconds);
    const double before = desktop.ProcessorSeconds();
    for ([[maybe_unused]] auto iteration : state)
        QThread::sleep(kIdleSeconds);
    const double load = (desktop.ProcessorSeconds() - before) / kIdleSeconds;
    const double mib = desktop.ResidentMiB();
    state.SetLabel(
        QString::asprintf("%.3f %% of a processor; %.0f MiB resident (an empty window %.0f); target %g: %s",
                          load * 100, mib, emptyMiB, kTargetMiB, mib < kTargetMiB ? "met" : "MISSED")
            .toStdString());
}
BENCHMARK(IdleWithFiftyPages)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kanvix::bench
