#include "Bench.h"
#include "base/Files.h"
#include "base/Folders.h"
#include "base/Globals.h"
#include "base/Picture.h"
#include "base/PictureStore.h"
#include "elements/Factory.h"
#include "model/Mixins.h"
#include "model/PagePainter.h"
#include "storage/Package.h"
#include "support/HostileFiles.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>

namespace kanvix::bench {
namespace {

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

    MainDoc doc;
    ObjectList images;
    for (int i = 0; i < kPictures; ++i) {
        const Result<QString> file = StoreInWorkFolder(QString("photo%1.png").arg(i), png.data());
        if (!file)
            qFatal("cannot store the picture");
        const ObjectPtr object = CreateObject(KindId::Image, {qreal(i % 8 * 120), qreal(i / 8 * 120)});
        object->SetRect({object->Rect().topLeft(), QSizeF(110, 110)});
        dynamic_cast<A_Image&>(*object).imageFile = *file;
        images.push_back(object);
    }
    doc.CurrentObjects() = images;
    const QString path = g_DataDir + "/pictures.kanvix";
    if (const Status saved = SavePackage(doc, path); !saved)
        qFatal("cannot save: %s", qPrintable(saved.Error()));
    return path;
}

// Opens the package and paints its page in a 1920 x 1080 view at once, as the window does; then waits until
// every picture has arrived and the page is painted with them.
void FortyLargePictures(benchmark::State& state)
{
    const QString path = FortyPicturePackage();
    QImage view(1920, 1080, QImage::Format_RGB32);
    for ([[maybe_unused]] auto iteration : state) {
        ResetPeakMemory();
        QElapsedTimer timer;
        timer.start();
        MainDoc doc;
        if (!OpenPackage(doc, path, false).read)
            qFatal("cannot open");
        const double opened = double(timer.nsecsElapsed()) / 1e6;
        {
            QPainter painter(&view);
            RenderPage(painter, doc.CurrentPage());
        }
        const double painted = double(timer.nsecsElapsed()) / 1e6;
        while (PictureStore::Instance().IsBusy())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        {
            QPainter painter(&view);
            RenderPage(painter, doc.CurrentPage());
        }
        const double arrived = double(timer.nsecsElapsed()) / 1e6;
        state.SetIterationTime(painted / 1e3);
        state.SetLabel(QString("opened in %1 ms, painted by %2 ms, all pictures by %3 ms; peak %4 MiB")
                           .arg(opened, 0, 'f', 0)
                           .arg(painted, 0, 'f', 0)
                           .arg(arrived, 0, 'f', 0)
                           .arg(PeakMegabytes(), 0, 'f', 0)
                           .toStdString());
    }
}
BENCHMARK(FortyLargePictures)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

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
    double painted = 0, arrived = 0, peak = 0, before = 0;
    for ([[maybe_unused]] auto iteration : state) {
        ResetPeakMemory();
        before = PeakMegabytes();
        QElapsedTimer timer;
        timer.start();
        MainDoc doc;
        if (!OpenPackage(doc, path, false).read)
            qFatal("cannot open");
        {
            QPainter painter(&view);
            RenderPage(painter, doc.CurrentPage());
        }
        painted = double(timer.nsecsElapsed()) / 1e6;
        while (PictureStore::Instance().IsBusy())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        {
            QPainter painter(&view);
            RenderPage(painter, doc.CurrentPage());
        }
        arrived = double(timer.nsecsElapsed()) / 1e6;
        peak = PeakMegabytes();
        state.SetIterationTime(arrived / 1e3);
    }
    state.SetLabel(
        QString("%1 (%2 bytes): painted by %3 ms, all pictures by %4 ms; %5; target 5000 ms, 500 MiB")
            .arg(page.name)
            .arg(bytes)
            .arg(painted, 0, 'f', 0)
            .arg(arrived, 0, 'f', 0)
            .arg(PeakText(peak, before))
            .toStdString());
}
BENCHMARK(PageOfLyingPictures)
    ->DenseRange(0, LyingPages().size() - 1)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kanvix::bench
