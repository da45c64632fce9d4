#include "Bench.h"
#include "app/MainWindow.h"
#include "app/commands/FileCommands.h"
#include "base/Folders.h"
#include "canvas/ScrollArea.h"
#include "elements/Factory.h"
#include "model/Caption.h"
#include "storage/CustomizeLibrary.h"
#include "storage/Package.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

namespace kanvix::bench {
namespace {

double Milliseconds(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

// Opens a package whose first page has a title of 100 million characters in a window of 1920 x 1080, until
// the window has painted, and then paints the whole window again: its tabs, its page browser and its canvas.
void OpenLongTitle(benchmark::State& state)
{
    constexpr qsizetype kLength = 100'000'000;
    const QString path = g_DataDir + "/title.kanvix";
    {
        MainDoc doc;
        FillDocument(doc, 2, MakeObjects(20, 5, CommonKinds()));
        doc.PageAt(1)->title = QString("a long page title ").repeated(kLength / 18);
        if (!SavePackage(doc, path))
            qFatal("cannot save");
    }
    const qint64 kilobytes = QFileInfo(path).size() / 1024;
    double open = 0, repaint = 0, peak = 0, before = 0;
    for ([[maybe_unused]] auto iteration : state) {
        ResetPeakMemory();
        before = PeakMegabytes();
        MainWindow window;
        window.resize(1920, 1080);
        window.show();
        QCoreApplication::processEvents();
        open = Milliseconds([&] {
            window.Files().OpenFile(path, false, false);
            window.repaint();
            QCoreApplication::processEvents();
        });
        if (window.Doc().PageCount() != 2)
            qFatal("cannot open");
        repaint = Milliseconds([&] { window.repaint(); });
        peak = PeakMegabytes();
        state.SetIterationTime((open + repaint) / 1e3);
    }
    // The window removed the work folders as it closed; the benchmarks after this one store files there.
    InitFolders(g_DataDir);
    state.SetLabel(QString("%1 KB: opened and painted in %2 ms, painted again in %3 ms, %4; target 5000 ms, "
                           "500 MiB")
                       .arg(kilobytes)
                       .arg(open, 0, 'f', 0)
                       .arg(repaint, 0, 'f', 0)
                       .arg(PeakText(peak, before))
                       .toStdString());
}
BENCHMARK(OpenLongTitle)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// A full repaint of a 1920 x 1080 view of 10,000 labels whose captions are 10,000 characters long, against
// the same labels with their captions cut where they leave the view: what shows of them.
void ManyLongLabels(benchmark::State& state)
{
    constexpr int kCount = 10'000;
    constexpr QSize kView(1920, 1080);
    const QString word = "word ";
    const QString caption = word.repeated(10'000 / word.size());
    const qreal wordWidth = QFontMetricsF(DefaultCaptionFont()).horizontalAdvance(word);
    const auto sample = [&](bool cut) {
        auto sampled = std::make_unique<std::tuple<MainDoc, CustomizeLibrary, std::optional<ScrollArea>>>();
        auto& [doc, library, area] = *sampled;
        ObjectList labels = MakeObjects(kCount, 100, {KindId::Label});
        for (const ObjectPtr& label : labels) {
            const qsizetype words =
                qsizetype(std::ceil((kView.width() - label->Rect().left()) / wordWidth)) + 1;
            label->caption = cut ? caption.left(std::max<qsizetype>(1, words) * word.size()) : caption;
            label->AutoSize();
        }
        FillDocument(doc, 1, labels);
        area.emplace(doc, library);
        area->resize(kView);
        area->show();
        QCoreApplication::processEvents();
        return sampled;
    };
    const auto repaint = [](auto& sampled) {
        std::get<2>(*sampled)->View().RepaintAll();
        QCoreApplication::processEvents();
    };
    auto whole = sample(false);
    auto shown = sample(true);
    CompareWith(
        state, [&] { repaint(whole); }, [&] { repaint(shown); }, 1.5);
}
KANVIX_BENCHMARK(ManyLongLabels);

} // namespace
} // namespace kanvix::bench
