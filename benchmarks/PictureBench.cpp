#include "Bench.h"
#include "base/Files.h"
#include "base/Folders.h"
#include "base/Globals.h"
#include "base/picture/Picture.h"
#include "base/picture/PictureStore.h"
#include "elements/Factory.h"
#include "export/AwaitPictures.h"
#include "export/ImageExport.h"
#include "export/print/SheetOutput.h"
#include "model/Mixins.h"
#include "model/PagePainter.h"
#include "storage/Package.h"
#include "support/HostileDrawings.h"
#include "support/Processes.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <map>
#include <thread>

namespace kanvix::bench {
namespace {

// The picture helpers of this process, watched from outside while they work: the peak of each one's memory
// since Start(), sampled whenever Sample() is called, and its processor time.
class HelperWatch
{
public:
    void Start()
    {
        m_helpers.clear();
        for (const qint64 helper : test::PictureHelpersOf(QCoreApplication::applicationPid()))
            test::ResetPeakResident(helper);
        Sample();
    }

    void Sample()
    {
        for (const qint64 helper : test::PictureHelpersOf(QCoreApplication::applicationPid())) {
            const qint64 ms = ProcessorMilliseconds(helper);
            auto& seen = m_helpers.try_emplace(helper, Seen{ms, ms, 0}).first->second;
            seen.lastMs = std::max(seen.lastMs, ms);
            seen.peak = std::max(seen.peak, test::PeakResidentBytes(helper));
        }
    }

    /// The most that one helper held, and all together at their peaks, in MiB.
    double LargestMegabytes() const
    {
        return Megabytes([](qint64 a, qint64 b) { return std::max(a, b); });
    }
    double TotalMegabytes() const { return Megabytes(std::plus<>()); }
    /// The most processor time that one helper spent since Start().
    qint64 LongestMilliseconds() const
    {
        qint64 longest = 0;
        for (const auto& [helper, seen] : m_helpers)
            longest = std::max(longest, seen.lastMs - seen.firstMs);
        return longest;
    }

private:
    struct Seen
    {
        qint64 firstMs, lastMs, peak;
    };

    double Megabytes(const std::function<qint64(qint64, qint64)>& fold) const
    {
        qint64 bytes = 0;
        for (const auto& [helper, seen] : m_helpers)
            bytes = fold(bytes, seen.peak);
        return double(bytes) / (1 << 20);
    }

    std::map<qint64, Seen> m_helpers;
};

// An image element of the picture, stored in the work folder under that name.
ObjectPtr ImageOf(const QString& name, const QByteArray& picture, const QRectF& rect)
{
    const Result<QString> file = StoreInWorkFolder(name, picture);
    if (!file)
        qFatal("cannot store the picture");
    const ObjectPtr object = CreateObject(KindId::Image, rect.topLeft());
    object->SetRect(rect);
    dynamic_cast<A_Image&>(*object).imageFile = *file;
    return object;
}

QString SavedPage(const ObjectList& objects, const QString& name)
{
    MainDoc doc;
    doc.CurrentObjects() = objects;
    const QString path = g_DataDir + '/' + name;
    if (const Status saved = SavePackage(doc, path); !saved)
        qFatal("cannot save: %s", qPrintable(saved.Error()));
    return path;
}

struct Shown
{
    /// Milliseconds from the start until the package was opened, its page painted, and painted again with
    /// every picture.
    double opened, painted, arrived;
    /// The program's resident memory before, and at its peak, in MiB.
    double before, peak;
};

// Opens the package and paints its page in the view at once, as the window does; then waits until every
// picture has arrived, watching the helpers meanwhile, and paints the page with them.
Shown OpenAndShow(MainDoc& doc, const QString& path, QImage& view, HelperWatch& helpers)
{
    Shown shown{};
    ResetPeakMemory();
    shown.before = PeakMegabytes();
    helpers.Start();
    QElapsedTimer timer;
    timer.start();
    if (!OpenPackage(doc, path, false).read)
        qFatal("cannot open");
    shown.opened = double(timer.nsecsElapsed()) / 1e6;
    for (double* done : {&shown.painted, &shown.arrived}) {
        while (done == &shown.arrived && PictureStore::Instance().IsBusy()) {
            helpers.Sample();
            QCoreApplication::processEvents();
            QThread::msleep(10);
        }
        QPainter painter(&view);
        RenderPage(painter, doc.CurrentPage());
        *done = double(timer.nsecsElapsed()) / 1e6;
    }
    shown.peak = PeakMegabytes();
    return shown;
}

// A board of forty camera photos, or a small package that claims a great deal: each picture is 5700 x 5700
// pixels of one colour, about 124 MiB once decoded.
constexpr int kPictures = 40;
constexpr int kSide = 5700;

QString FortyPicturePackage()
{
    QImage photo(kSide, kSide, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    QImageWriter writer(&png, "png");
    writer.setQuality(0);
    if (!writer.write(photo))
        qFatal("cannot write the picture");
    photo = {};

    ObjectList images;
    for (int i = 0; i < kPictures; ++i)
        images.push_back(ImageOf(QString("photo%1.png").arg(i), png.data(),
                                 {qreal(i % 8 * 120), qreal(i / 8 * 120), 110, 110}));
    return SavedPage(images, "pictures.kanvix");
}

// Opens the package and paints its page in a 1920 x 1080 view at once, as the window does; then waits until
// every picture has arrived and the page is painted with them.
void FortyLargePictures(benchmark::State& state)
{
    const QString path = FortyPicturePackage();
    QImage view(1920, 1080, QImage::Format_RGB32);
    HelperWatch helpers;
    for ([[maybe_unused]] auto iteration : state) {
        MainDoc doc;
        const Shown shown = OpenAndShow(doc, path, view, helpers);
        state.SetIterationTime(shown.painted / 1e3);
        state.SetLabel(QString("opened in %1 ms, painted by %2 ms, all pictures by %3 ms; peak %4 MiB, the "
                               "helpers' peaks %5 MiB together, %6 MiB the largest")
                           .arg(shown.opened, 0, 'f', 0)
                           .arg(shown.painted, 0, 'f', 0)
                           .arg(shown.arrived, 0, 'f', 0)
                           .arg(shown.peak, 0, 'f', 0)
                           .arg(helpers.TotalMegabytes(), 0, 'f', 0)
                           .arg(helpers.LargestMegabytes(), 0, 'f', 0)
                           .toStdString());
    }
}
BENCHMARK(FortyLargePictures)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// Drawings whose render at 600 x 600 takes far more than a helper's budget, each spending it on another
// feature.
QList<test::NamedDrawing> CostlyToRender()
{
    QList<test::NamedDrawing> drawings{
        {"99,990 half-transparent rectangles, each covering the picture", test::CoveringRectangles()}};
    for (const test::DrawingMaker& drawing : test::SlowDrawings())
        drawings.append({drawing.name, drawing.make()});
    return drawings;
}

// A page whose only picture is such a drawing in an image of 600 x 600: how long until the program gives the
// picture up and shows its empty frame, what the helper spent, and the peaks of the program's memory and of
// the helper's, the latter sampled every 10 ms. The budget is 2 s of processor time, the program's target
// 500 MiB.
void GiveUpOnACostlyPicture(benchmark::State& state)
{
    const test::NamedDrawing drawing = CostlyToRender().at(int(state.range(0)));
    const QString path = SavedPage({ImageOf("costly.svg", drawing.bytes, {0, 0, 600, 600})}, "costly.kanvix");
    QImage view(1920, 1080, QImage::Format_RGB32);
    Shown shown{};
    HelperWatch helpers;
    bool givenUp = false;
    for ([[maybe_unused]] auto iteration : state) {
        MainDoc doc;
        shown = OpenAndShow(doc, path, view, helpers);
        givenUp = dynamic_cast<const A_Image&>(*doc.CurrentObjects().front()).ImagePicture().IsNull();
        state.SetIterationTime(shown.arrived / 1e3);
    }
    state.SetLabel(QString("%1: %2 after %3 ms, %4 ms of the helper's processor time; the program's %5, "
                           "the helper's peak %6 MiB; target 2000 ms of processor time, 500 MiB")
                       .arg(drawing.name, givenUp ? "given up" : "shown")
                       .arg(shown.arrived, 0, 'f', 0)
                       .arg(helpers.LongestMilliseconds())
                       .arg(PeakText(shown.peak, shown.before))
                       .arg(helpers.LargestMegabytes(), 0, 'f', 0)
                       .toStdString());
}
KANVIX_ROWS_BENCHMARK(GiveUpOnACostlyPicture, CostlyToRender().size());

// Pages of 50 pictures that an export waits for: drawings each past a helper's budget, which the decodes'
// memory budget lets run two at a time, and photos that each take a full decode at little cost in memory,
// which run on as many cores as decode.
struct WaitedPage
{
    const char* name;
    const char* suffix;
    QByteArray (*picture)();
};

QByteArray GradientPhoto()
{
    QImage photo(2000, 2000, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x)
            line[x] = qRgb(x % 256, y % 256, (x + y) % 256);
    }
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    if (!photo.save(&png, "PNG"))
        qFatal("cannot write the photo");
    return png.data();
}

const WaitedPage kWaitedPages[] = {
    {"50 slow drawings", "svg", test::StrokedSpeck},
    {"50 photos of 2000 x 2000", "png", GradientPhoto},
};

// An export to PNG of such a page, started just after the page opened and was painted, as Export Current Page
// to Image makes it: the longest that the window's thread went without answering, and the time until the file
// was written.
void ExportOfAPageThatWaits(benchmark::State& state)
{
    constexpr int kPictures = 50;
    const WaitedPage& page = kWaitedPages[state.range(0)];
    const QByteArray picture = page.picture();
    ObjectList images;
    for (int i = 0; i < kPictures; ++i)
        images.push_back(ImageOf(QString("waited%1.%2").arg(i).arg(page.suffix), picture,
                                 {qreal(i % 10 * 110), qreal(i / 10 * 110), 100, 100}));
    const QString path = SavedPage(images, "waited.kanvix");
    QImage view(1920, 1080, QImage::Format_RGB32);
    qint64 longest = 0;
    qint64 done = 0;
    for ([[maybe_unused]] auto iteration : state) {
        MainDoc doc;
        if (!OpenPackage(doc, path, false).read)
            qFatal("cannot open");
        {
            QPainter painter(&view);
            RenderPage(painter, doc.CurrentPage());
        }
        QElapsedTimer timer;
        timer.start();
        qint64 last = 0;
        // The window answers as often as its timer comes round.
        const auto answered = [&] {
            longest = std::max(longest, timer.elapsed() - std::exchange(last, timer.elapsed()));
        };
        QTimer ticks;
        ticks.callOnTimeout(answered);
        ticks.start(10);
        const ObjectList& objects = doc.CurrentPage().objects;
        const QRectF area = ImageExport::ContentRect(objects);
        AwaitPictures(nullptr, "Export", [&] { ImageExport::PreparePicture("png", objects, area); });
        if (!ImageExport::WritePicture(g_DataDir + "/waited.png", "png", objects, area, {}))
            qFatal("cannot write");
        answered();
        done = timer.elapsed();
        state.SetIterationTime(double(done) / 1e3);
    }
    state.SetLabel(
        QString("%1: the window answered within %2 ms at every moment, the file was written after %3 ms")
            .arg(page.name)
            .arg(longest)
            .arg(done)
            .toStdString());
}
KANVIX_ROWS_BENCHMARK(ExportOfAPageThatWaits, std::size(kWaitedPages));

// The check that Load..., a drop and a paste make before they take a camera photo of 48 megapixels.
void CheckOfAPhoto(benchmark::State& state)
{
    QImage photo(8000, 6000, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    const QString path = g_DataDir + "/photo.jpg";
    QImageWriter writer(path, "jpeg");
    writer.setQuality(90);
    if (!writer.write(photo))
        qFatal("cannot write the photo");
    photo = {};
    for ([[maybe_unused]] auto iteration : state) {
        QElapsedTimer timer;
        timer.start();
        if (!CanDecodePicture(path))
            qFatal("the photo does not decode");
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
}
KANVIX_BENCHMARK(CheckOfAPhoto);

// Pages of pictures that claim far more than they hold: the ten that lie about their size in every format
// together, progressive photos that claim 65500 x 65500, and each of the ten alone. Each page is opened and
// painted in a 1920 x 1080 view, and then waits for all its pictures: it should answer within 5 s and 500
// MiB.
struct LyingPage
{
    QString name;
    QList<test::NamedPicture> pictures;
};

QList<LyingPage> LyingPages()
{
    using namespace kanvix::test;
    QList<LyingPage> pages{
        {"ten pictures that lie about their size", LyingPictures()},
        {"a grey progressive photo that claims 65500 x 65500",
         {{"grey.jpg", Jpeg(65500, 65500, false, JpegScans::Progressive)}}},
        {"a progressive photo in colour that claims 65500 x 65500",
         {{"colour.jpg", Jpeg(65500, 65500, true, JpegScans::Progressive)}}},
    };
    for (const NamedPicture& picture : LyingPictures())
        pages += {QString::fromUtf8(picture.name), {picture}};
    return pages;
}

void PageOfLyingPictures(benchmark::State& state)
{
    const LyingPage page = LyingPages().at(int(state.range(0)));
    const QString path = g_DataDir + "/lying.kanvix";
    if (!WriteFile(path, test::PicturePackage(page.pictures)))
        qFatal("cannot write");
    const qint64 bytes = QFileInfo(path).size();
    QImage view(1920, 1080, QImage::Format_RGB32);
    Shown shown{};
    HelperWatch helpers;
    for ([[maybe_unused]] auto iteration : state) {
        MainDoc doc;
        shown = OpenAndShow(doc, path, view, helpers);
        state.SetIterationTime(shown.arrived / 1e3);
    }
    state.SetLabel(
        QString("%1 (%2 bytes): painted by %3 ms, all pictures by %4 ms; %5, the helpers' peaks %6 MiB "
                "together; target 5000 ms, 500 MiB")
            .arg(page.name)
            .arg(bytes)
            .arg(shown.painted, 0, 'f', 0)
            .arg(shown.arrived, 0, 'f', 0)
            .arg(PeakText(shown.peak, shown.before))
            .arg(helpers.TotalMegabytes(), 0, 'f', 0)
            .toStdString());
}
KANVIX_ROWS_BENCHMARK(PageOfLyingPictures, LyingPages().size());

// The hostile fixtures whose one drawing renders within a helper's budget but costs far more as vectors.
const char* const kCostlyInVectors[] = {
    "vector-drawing-of-a-radial-gradient-repeating-every-1e-7.kanvix",
    "vector-drawing-of-a-linear-gradient-repeating-every-1e-5.kanvix",
    "slow-drawing-of-ten-such-uses.kanvix",
    "vector-drawing-of-90000-rectangles-with-a-repeating-radial-gradient-in-a-small-image.kanvix",
};

// Writes the PDF of such a fixture's page: how long it takes, how large it is, and the peaks of the program
// and of its helpers, sampled every 10 ms while it is written. Each drawing costs at most about 2 s of a
// helper's processor time, and the whole program 500 MiB.
void PdfOfADrawingCostlyInVectors(benchmark::State& state)
{
    const QString name = kCostlyInVectors[state.range(0)];
    const QString pdf = g_DataDir + "/drawing.pdf";
    HelperWatch helpers;
    double ms = 0, before = 0, peak = 0;
    bool written = false;
    for ([[maybe_unused]] auto iteration : state) {
        MainDoc doc;
        if (!OpenPackage(doc, QString(KANVIX_HOSTILE_DIR) + '/' + name, false).read)
            qFatal("cannot open");
        ResetPeakMemory();
        before = PeakMegabytes();
        helpers.Start();
        std::atomic<bool> done = false;
        std::thread sampler([&] {
            for (; !done; std::this_thread::sleep_for(std::chrono::milliseconds(10)))
                helpers.Sample();
        });
        QElapsedTimer timer;
        timer.start();
        written = bool(WritePdf({doc, {}, {}}, pdf));
        ms = double(timer.nsecsElapsed()) / 1e6;
        done = true;
        sampler.join();
        peak = PeakMegabytes();
        state.SetIterationTime(ms / 1e3);
    }
    state.SetLabel(QString("%1: %2 in %3 ms, %4 KB; the program's %5, the helpers' peaks %6 MiB together, "
                           "%7 MiB the largest, %8 ms of a helper's processor time at most; target 500 MiB")
                       .arg(name, written ? "written" : "FAILED")
                       .arg(ms, 0, 'f', 0)
                       .arg(QFileInfo(pdf).size() / 1024)
                       .arg(PeakText(peak, before))
                       .arg(helpers.TotalMegabytes(), 0, 'f', 0)
                       .arg(helpers.LargestMegabytes(), 0, 'f', 0)
                       .arg(helpers.LongestMilliseconds())
                       .toStdString());
    QFile::remove(pdf);
}
KANVIX_ROWS_BENCHMARK(PdfOfADrawingCostlyInVectors, std::size(kCostlyInVectors));

} // namespace
} // namespace kanvix::bench
