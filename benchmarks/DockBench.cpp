#include "Bench.h"
#include "model/PagePainter.h"
#include "panels/dock/PiecesView.h"
#include "storage/Templates.h"

#include <QEventLoop>

namespace kanvix::bench {
namespace {

// The browser, with its start delay and the events between two pages, against drawing the pages in one go.
void ThumbnailsOfTwoHundredPages(benchmark::State& state)
{
    MainDoc doc;
    FillDocument(doc, 200, MakeObjects(100, 10, CommonKinds()));
    PiecesView browser(doc, nullptr);
    browser.resize(1400, 800);
    browser.show();

    const auto browse = [&] {
        QEventLoop loop;
        QObject::connect(static_cast<CardModel*>(browser.model()), &CardModel::signal_Loaded, &loop,
                         &QEventLoop::quit);
        browser.Start();
        loop.exec();
    };
    const auto draw = [&] {
        QPixmap card(kCardSize);
        QPainter painter(&card);
        for (const auto& page : doc.Pages())
            RenderFitted(painter, kCardPageBox, *page);
    };
    CompareWith(state, browse, draw, 2);
}
KANVIX_BENCHMARK(ThumbnailsOfTwoHundredPages);

} // namespace
} // namespace kanvix::bench
