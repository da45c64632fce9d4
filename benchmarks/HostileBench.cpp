#include "Bench.h"
#include "base/Files.h"
#include "base/Folders.h"
#include "base/Limits.h"
#include "base/Zip.h"
#include "base/picture/Picture.h"
#include "base/picture/PictureStore.h"
#include "model/PagePainter.h"
#include "storage/Package.h"
#include "support/HostileDrawings.h"
#include "support/HostileXml.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace kanvix::bench {
namespace {

using namespace kanvix::test;

// Opens each file that claims or expands to a great deal, and reports what it cost: each should answer within
// 5 s and 500 MiB.
struct Case
{
    const char* name;
    const char* file;
    std::function<QByteArray()> content;
    std::function<void(const QString& path)> open;
};

void OpenPackageAt(const QString& path)
{
    MainDoc doc;
    (void)OpenPackage(doc, path, false);
}

// Opens the package, paints its page in a large view and waits for its pictures, which are read off the
// window's thread.
void OpenAndDrawAt(const QString& path)
{
    MainDoc doc;
    (void)OpenPackage(doc, path, false);
    QImage view(1920, 1080, QImage::Format_RGB32);
    QPainter painter(&view);
    RenderPage(painter, doc.CurrentPage());
    while (PictureStore::Instance().IsBusy())
        QThread::msleep(1);
    QCoreApplication::processEvents();
    RenderPage(painter, doc.CurrentPage());
}

void ReadPageAt(const QString& path)
{
    MainDoc doc;
    (void)ReadPageFile(doc, path);
}

// A package of one page whose entry holds, after the head, as much of the unit as fits just under the limit.
QByteArray FullPage(const QByteArray& head, const QByteArray& unit, const QByteArray& tail = {})
{
    return Zipped(
        {Small("manifest.xml", "<manifest><file/></manifest>"), Filling("page0.xml", head, unit, tail)});
}

// A page of a million buttons, each with the position, size and caption that the program writes for it.
QByteArray MillionButtons()
{
    QByteArray page = "<kanvix width='80000' height='40000'><objects>";
    for (int i = 0; i < 1'000'000; ++i) {
        page +=
            QString("<object objectID='39' x='%1' y='%2' width='63' height='22'><text><p>Button</p></text>"
                    "</object>")
                .arg(10 + i % 1000 * 80)
                .arg(10 + i / 1000 * 40)
                .toUtf8();
    }
    page += "</objects></kanvix>";
    const QString path = g_DataDir + "/buttons.kanvix";
    if (const ZipError error =
            WriteZip(path, {{"manifest.xml", "<manifest><file/></manifest>"}, {"page0.xml", page}});
        error.Failed())
        qFatal("cannot write: %s", qPrintable(error.Text()));
    const QByteArray bytes = *ReadFile(path);
    QFile::remove(path);
    return bytes;
}

// Opens the package, paints its page in a large view and waits for its pictures.
void ShowPackageAt(const QString& path)
{
    MainDoc doc;
    (void)OpenPackage(doc, path, false);
    QImage view(1920, 1080, QImage::Format_RGB32);
    for (int pass = 0; pass < 2; ++pass) {
        QPainter painter(&view);
        RenderPage(painter, doc.CurrentPage());
        while (pass == 0 && PictureStore::Instance().IsBusy())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

QByteArray WithPicture(const QByteArray& name, const QByteArray& picture)
{
    return Zipped({Small("manifest.xml", "<manifest><file/></manifest>"),
                   Small("page0.xml", ImagePage({name})), Small(name, picture)});
}

const Case kCases[] = {
    {"a page that inflates past the limit of an entry", "a.kanvix",
     [] {
         return Zipped({Small("manifest.xml", "<manifest><file/></manifest>"),
                        Blanks("page0.xml", kMaxEntryBytes + (1 << 20))});
     },
     OpenPackageAt},
    {"too many entries", "b.kanvix", [] { return Zipped(ManyEntries(kMaxArchiveEntries + 1)); },
     OpenPackageAt},
    {"a page file that declares an entity", "c.xml", [] { return WithEntity("kanvix", false); }, ReadPageAt},
    {"a manifest that declares a parameter entity", "d.kanvix",
     [] { return Zipped({Small("manifest.xml", WithEntity("manifest", true))}); }, OpenPackageAt},
    {"a picture whose header claims a huge size", "e.kanvix",
     [] { return WithPicture("big.png", Png(60'000, 60'000)); }, OpenPackageAt},
    {"a PNG of 900 compressed texts that inflate to 7.9 MB each", "png-ztxt.kanvix",
     [] { return DeflatedPicturePackage("text.png", PngOfInflatingText(PngText::Compressed)); },
     ShowPackageAt},
    {"a PNG of 900 international texts that inflate to 7.9 MB each", "png-itxt.kanvix",
     [] { return DeflatedPicturePackage("text.png", PngOfInflatingText(PngText::International)); },
     ShowPackageAt},
    {"a PNG of 15 plain texts of 7.9 MB", "png-text.kanvix",
     [] { return DeflatedPicturePackage("text.png", PngOfLongText()); }, ShowPackageAt},
    {"a JPEG of 1,900 comments of 64 KB", "jpeg-comments.kanvix",
     [] { return DeflatedPicturePackage("comments.jpg", JpegOfLongComments()); }, ShowPackageAt},
    {"a progressive JPEG of 8000 x 8000 whose last scan repeats 20,000 times", "jpeg-scans.kanvix",
     [] { return DeflatedPicturePackage("scans.jpg", JpegOfRepeatedScans()); }, ShowPackageAt},
    {"a compressed drawing that declares an entity", "f.kanvix",
     [] { return WithPicture("drawing.svg", Gzipped(Small({}, AsSvg(WithEntity("svg", false))))); },
     OpenPackageAt},
    {CostlyDrawings()[0].name, "t0.kanvix",
     [] { return WithPicture("drawing.svg", CostlyDrawings()[0].bytes); }, OpenAndDrawAt},
    {CostlyDrawings()[1].name, "t1.kanvix",
     [] { return WithPicture("drawing.svg", CostlyDrawings()[1].bytes); }, OpenAndDrawAt},
    {CostlyDrawings()[2].name, "t2.kanvix",
     [] { return WithPicture("drawing.svg", CostlyDrawings()[2].bytes); }, OpenAndDrawAt},
    {CostlyDrawings()[3].name, "t3.kanvix",
     [] { return WithPicture("drawing.svg", CostlyDrawings()[3].bytes); }, OpenAndDrawAt},
    {CostlyDrawings()[4].name, "t4.kanvix",
     [] { return WithPicture("drawing.svg", CostlyDrawings()[4].bytes); }, OpenAndDrawAt},
    {CostlyDrawings()[5].name, "t5.kanvix",
     [] { return WithPicture("drawing.svg", CostlyDrawings()[5].bytes); }, OpenAndDrawAt},
    {CostlyDrawings()[6].name, "t6.kanvix",
     [] { return WithPicture("drawing.svg", CostlyDrawings()[6].bytes); }, OpenAndDrawAt},
    {OversizedDrawings()[0].name, "t7.kanvix",
     [] { return WithPicture("drawing.svg", OversizedDrawings()[0].bytes); }, OpenAndDrawAt},
    {OversizedDrawings()[1].name, "t8.kanvix",
     [] { return WithPicture("drawing.svg", OversizedDrawings()[1].bytes); }, OpenAndDrawAt},
    {OversizedDrawings()[2].name, "t9.kanvix",
     [] { return WithPicture("drawing.svg", OversizedDrawings()[2].bytes); }, OpenAndDrawAt},
    {OversizedDrawings()[3].name, "tA.kanvix",
     [] { return WithPicture("drawing.svg", OversizedDrawings()[3].bytes); }, OpenAndDrawAt},
    {"a manifest that names millions of pages", "g.kanvix",
     [] {
         return Zipped({Repeated("manifest.xml", "<manifest>", "<file/>", kMaxEntryBytes / 7 - 100'000,
                                 "</manifest>")});
     },
     OpenPackageAt},
    {"a page in UTF-7 that declares a parameter entity", "h.xml",
     [] { return InUtf7(WithEntity("kanvix", true)); }, ReadPageAt},
    {"a manifest in UTF-7 that declares a parameter entity", "i.kanvix",
     [] { return Zipped({Small("manifest.xml", InUtf7(WithEntity("manifest", true)))}); }, OpenPackageAt},
    {"a drawing in UTF-7 that declares a parameter entity", "j.kanvix",
     [] { return WithPicture("drawing.svg", InUtf7(AsSvg(WithEntity("svg", true)))); }, OpenPackageAt},
    {"a template preview in UTF-7 that declares a parameter entity", "k.png",
     [] { return InUtf7(AsSvg(WithEntity("svg", true))); },
     [](const QString& path) {
         (void)ReadImage(path, {100, 100});
     }},
    {"a package of millions of nested unknown elements", "l.kanvix",
     [] {
         return Zipped({Small("manifest.xml", "<manifest><file/></manifest>"),
                        Repeated("page0.xml", "<kanvix><objects>", "<x>", 14'000'000, {})});
     },
     OpenPackageAt},
    {"a page whose element holds deeply nested elements that it skips", "m.xml",
     [] { return "<kanvix><objects><object objectID='0'>" + QByteArray("<x>").repeated(1'000'000); },
     ReadPageAt},
    {"a page with one element of a million attributes", "t.kanvix",
     [] {
         return Zipped({Small("manifest.xml", "<manifest><file/></manifest>"),
                        Deflated("page0.xml", PageOfManyAttributes(1'000'000))});
     },
     OpenPackageAt},
    {"a page whose root declares 50,000 namespaces used by 200,000 prefixed names", "u.kanvix",
     [] {
         return Zipped({Small("manifest.xml", "<manifest><file/></manifest>"),
                        Deflated("page0.xml", PageOfManyNamespaces(50'000, 200'000))});
     },
     OpenPackageAt},
    {"a page entry of 128 MiB that is one page title", "v.kanvix",
     [] { return FullPage("<kanvix title='", "a long title ", "'/>"); }, OpenPackageAt},
    {"a page entry of 128 MiB that is one caption", "w.kanvix",
     [] {
         return FullPage("<kanvix><objects><object objectID='0'><text><p>", "a long caption ",
                         "</p></text></object></objects></kanvix>");
     },
     OpenPackageAt},
    {"a page entry of 128 MiB that is a Link Bar of 64 million items", "x.kanvix",
     [] {
         return FullPage("<kanvix><objects><object objectID='6'><text><p>", "a,",
                         "</p></text></object></objects></kanvix>");
     },
     OpenPackageAt},
    {"a page entry of 128 MiB that is a link list of 64 million links", "y.kanvix",
     [] {
         return FullPage("<kanvix><objects><object objectID='0'><properties link='", "1,",
                         "'/></object></objects></kanvix>");
     },
     OpenPackageAt},
    {"a page entry of 128 MiB that is an icon's name", "z.kanvix",
     [] {
         return FullPage("<kanvix><objects><object objectID='54'><properties icon='", "a",
                         "'/></object></objects></kanvix>");
     },
     OpenPackageAt},
    {"a link list of 48 million links, as long as a token may be", "A.kanvix",
     [] {
         return Zipped({Small("manifest.xml", "<manifest><file/></manifest>"),
                        FillingAToken("page0.xml", "<kanvix><objects><object objectID='0'><properties link='",
                                      "1,", "'/></object></objects></kanvix>")});
     },
     OpenPackageAt},
    {"an icon whose name is as long as a token may be", "B.kanvix",
     [] {
         return Zipped(
             {Small("manifest.xml", "<manifest><file/></manifest>"),
              FillingAToken("page0.xml", "<kanvix><objects><object objectID='54'><properties icon='", "a",
                            "'/></object></objects></kanvix>")});
     },
     OpenPackageAt},
    {"a page of 128 MiB refused in its first kilobytes, deep then blank", "n.kanvix",
     [] { return FullPage("<kanvix><objects>" + QByteArray("<x>").repeated(600), " "); }, OpenPackageAt},
    {"a page of 128 MiB of nested unknown elements", "o.kanvix",
     [] { return FullPage("<kanvix><objects>", "<x>"); }, OpenPackageAt},
    {"a page of 128 MiB that is mostly a comment, in UTF-8", "p.kanvix",
     [] { return FullPage("<kanvix><objects><!--", "\xc3\xa9", "--></objects></kanvix>"); }, OpenPackageAt},
    {"a page of 128 MiB that is mostly a comment, in ISO-8859-1", "q.kanvix",
     [] {
         return FullPage("<?xml version='1.0' encoding='ISO-8859-1'?><kanvix><objects><!--", "\xe9",
                         "--></objects></kanvix>");
     },
     OpenPackageAt},
    {"a page of 128 MiB whose XML declaration is mostly blanks", "s.kanvix",
     [] { return FullPage("<?xml version='1.0'", " ", " encoding='UTF-7'?><kanvix/>"); }, OpenPackageAt},
    {"a page of a million buttons", "r.kanvix", MillionButtons, OpenPackageAt},
};

void OpenHostileFile(benchmark::State& state)
{
    const Case& hostile = kCases[state.range(0)];
    const QString path = g_DataDir + '/' + hostile.file;
    if (!WriteFile(path, hostile.content()))
        qFatal("cannot write");
    const qint64 kilobytes = QFileInfo(path).size() / 1024;
    double ms = 0, peak = 0, before = 0;
    for ([[maybe_unused]] auto iteration : state) {
        ResetPeakMemory();
        before = PeakMegabytes();
        QElapsedTimer timer;
        timer.start();
        hostile.open(path);
        ms = double(timer.nsecsElapsed()) / 1e6;
        peak = PeakMegabytes();
        state.SetIterationTime(ms / 1e3);
    }
    QFile::remove(path);
    state.SetLabel(QString("%1 (%2 KB): %3 ms, %4; target 5000 ms, 500 MiB")
                       .arg(hostile.name)
                       .arg(kilobytes)
                       .arg(ms, 0, 'f', 0)
                       .arg(PeakText(peak, before))
                       .toStdString());
}
KANVIX_ROWS_BENCHMARK(OpenHostileFile, std::size(kCases));

} // namespace
} // namespace kanvix::bench
