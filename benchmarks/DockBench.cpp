#include "Bench.h"
#include "model/PagePainter.h"
#include "panels/dock/PiecesView.h"
#include "storage/Templates.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace kanvix::bench {
namespace {

// A browser of 200 pages with 100 elements each.
struct Browser
{
    Browser()
    {
        FillDocument(doc, 200, MakeObjects(100, 10, CommonKinds()));
        view.resize(1400, 800);
        view.show();
    }

    MainDoc doc;
    PiecesView view{doc, nullptr};
};

// The browser, with its start delay and the events between two pages, against drawing the pages in one go.
void ThumbnailsOfTwoHundredPages(benchmark::State& state)
{
    Browser browser;

    const auto browse = [&] {
        QEventLoop loop;
        QObject::connect(static_cast<CardModel*>(browser.view.model()), &CardModel::signal_Loaded, &loop,
                         &QEventLoop::quit);
        browser.view.Start();
        loop.exec();
    };
    const auto draw = [&] {
        QPixmap card(kCardSize);
        QPainter painter(&card);
        for (const auto& page : browser.doc.Pages())
            RenderFitted(painter, kCardPageBox, *page);
    };
    CompareWith(state, browse, draw, 2);
}
KANVIX_BENCHMARK(ThumbnailsOfTwoHundredPages);

// The longest time that the user waits for the window to answer while the browser renders 200 pages.
void LongestPauseWhileBrowsingTwoHundredPages(benchmark::State& state)
{
    Browser browser;

    for (auto _ : state) {
        QEventLoop loop;
        QObject::connect(static_cast<CardModel*>(browser.view.model()), &CardModel::signal_Loaded, &loop,
                         &QEventLoop::quit);
        // Fires whenever the event loop gets its turn.
        QTimer probe;
        QElapsedTimer sinceLast;
        qint64 longest = 0;
        QObject::connect(&probe, &QTimer::timeout, [&] { longest = std::max(longest, sinceLast.restart()); });
        probe.start(0);
        sinceLast.start();
        browser.view.Start();
        loop.exec();
        state.SetIterationTime(double(longest) / 1000);
    }
}
KANVIX_BENCHMARK(LongestPauseWhileBrowsingTwoHundredPages);

} // namespace
} // namespace kanvix::bench
