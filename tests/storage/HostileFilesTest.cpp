// Files that are small on disk and claim or expand to a great deal cost no more than their real content.

#include "base/Files.h"
#include "base/Folders.h"
#include "base/Globals.h"
#include "base/Limits.h"
#include "base/SafeXml.h"
#include "base/Zip.h"
#include "base/picture/Picture.h"
#include "base/picture/PictureStore.h"
#include "elements/graphics/Image.h"
#include "model/PagePainter.h"
#include "storage/CustomizeLibrary.h"
#include "storage/Package.h"
#include "storage/Templates.h"
#include "support/ArchiveFaults.h"
#include "support/HostileDrawings.h"
#include "support/HostileXml.h"
#include "support/Variants.h"

#include <QDir>
#include <QElapsedTimer>

namespace kanvix::test {
namespace {

QString Parse(const QString& path)
{
    return "Parse error in file " + path + " at line 3, column 0:\n" + NoDocumentTypeReason();
}

// Where the first element deeper than a page may nest ends, in a run of "<x>" after the head.
QString TooDeep(const QString& path, int line, const QByteArray& head, int depthOfHead)
{
    // Around a page's deepest group lie its root and list; in it an element, its text and a line of that.
    const int deepest = kMaxGroupDepth + 5;
    return QString("Parse error in file %1 at line %2, column %3:\n%4")
        .arg(path, QString::number(line), QString::number(head.size() + 3 * (deepest + 1 - depthOfHead)),
             TooDeepReason());
}

// Where the reader ended before what went past a bound of a document.
QString PastBound(const QString& path, int line, qint64 column, CheckedXmlDevice::Excess excess)
{
    return QString("Parse error in file %1 at line %2, column %3:\n%4")
        .arg(path, QString::number(line), QString::number(column), ExcessReason(excess));
}

QString Limit(const QString& text)
{
    return "Open file error.\n" + text;
}

ReadOutcome Refused(const Status& status)
{
    return {bool(status), status ? QStringList() : QStringList{status.Error()}};
}

// Paints the page in a large view, without waiting for its pictures.
void PaintsAtOnce(const MainPage& page)
{
    QElapsedTimer timer;
    timer.start();
    QImage view(1920, 1080, QImage::Format_RGB32);
    QPainter painter(&view);
    RenderPage(painter, page);
    EXPECT_LT(timer.elapsed(), kHangMs);
}

QStringList Listing(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

} // namespace

TEST(HostileFiles, CostNoMoreThanTheirContent)
{
    const QString package = TempPath("hostile.kanvix");
    const QString archive = TempPath("hostile.kanvixs");
    const QString documents = TempPath("documents/");
    QDir().mkpath(documents);
    const QString page = TempPath("page.xml");
    const QString previews = TempPath("previews/");
    QDir().mkpath(previews);
    const QString preview = TemplatePreview(previews, "hostile");
    const QString library = g_DataDir + "/customize/Customize.xml";
    const QByteArray manifest = "<manifest><file/></manifest>";
    const QList<Entry> archiveSum = [] {
        QList<Entry> entries;
        const Entry blanks = Blanks({}, kMaxEntryBytes - (1 << 20));
        for (int i = 0; i * qint64(blanks.size) <= kMaxArchiveBytes; ++i)
            entries += ClaimingLittle(
                {QString("b%1.png").arg(i).toUtf8(), blanks.deflated, blanks.crc, blanks.size});
        return entries;
    }();
    const auto withPicture = [&](const QByteArray& name, const QByteArray& picture) {
        return [&, name, picture] {
            MakeFile("hostile.kanvix", Zipped({Small("manifest.xml", manifest),
                                               Small("page0.xml", ImagePage({name})), Small(name, picture)}));
        };
    };
    // It counts as a missing picture, whose name the element keeps.
    const auto missingPicture = [](const MainDoc& doc) {
        const auto& image = dynamic_cast<const Image&>(*doc.CurrentObjects().at(0));
        EXPECT_FALSE(image.imageFile.isEmpty());
        EXPECT_TRUE(image.ImagePicture().IsNull());
    };
    const QList<NamedDrawing> costly = CostlyDrawings();
    const QList<NamedDrawing> oversized = OversizedDrawings();
    const QString outside = MakeFile("red.png", PngBytes(Qt::red, {10, 10}));
    // Qt's renderer would open a path that begins with "#" from the working folder, through a folder of that
    // name, and reach the picture outside.
    MakeFile("outside/v.png", PngBytes(Qt::red, {10, 10}));
    QDir().mkpath(TempPath("working/#"));
    const QString working = QDir::currentPath();
    QDir::setCurrent(TempPath("working"));
    // A drawing sized from its root is refused once it is read, off the window's thread, and draws its frame.
    const auto refusedOnceRead = [&](const MainDoc& doc) {
        PaintsAtOnce(doc.CurrentPage());
        QElapsedTimer timer;
        timer.start();
        ASSERT_TRUE(PicturesArrive());
        EXPECT_LT(timer.elapsed(), kHangMs);
        missingPicture(doc);
    };
    // The drawing shows its own lime rectangle, and nothing from outside over it.
    const auto limeDrawing = [](const MainDoc& doc) {
        const auto& image = dynamic_cast<const Image&>(*doc.CurrentObjects().at(0));
        EXPECT_EQ(image.ImagePicture().Render({10, 10}).pixel(5, 5), qRgb(0, 255, 0));
    };
    const auto deflatedPicture = [](const QByteArray& name, std::function<QByteArray()> picture) {
        return [name, picture] { MakeFile("hostile.kanvix", DeflatedPicturePackage(name, picture())); };
    };
    // The window learns the picture's size from the head of its file, or leaves it to the decode, which ends
    // within its helper's budget, in the picture or, where that is given, as told.
    const auto sizedByItsHead = [](bool sized, std::optional<bool> decodes) {
        return [sized, decodes](const MainDoc& doc) {
            const Picture& picture = dynamic_cast<const Image&>(*doc.CurrentObjects().at(0)).ImagePicture();
            ASSERT_FALSE(picture.IsNull());
            EXPECT_EQ(picture.Size().isEmpty(), !sized);
            PaintsAtOnce(doc.CurrentPage());
            ASSERT_TRUE(PicturesArrive());
            if (decodes) {
                EXPECT_EQ(picture.IsNull(), !*decodes);
            }
        };
    };
    // The picture decodes, or counts as missing once its decode has walked the file, and its decode stays
    // within the budget while the page answers.
    const auto decodesWithinTheBudget = [](bool decodes) {
        return [decodes](const MainDoc& doc) {
            const auto& image = dynamic_cast<const Image&>(*doc.CurrentObjects().at(0));
            PictureStore::Instance().TakePeakDecodingBytes();
            PaintsAtOnce(doc.CurrentPage());
            ASSERT_TRUE(PicturesArrive());
            ASSERT_EQ(image.ImagePicture().IsNull(), !decodes);
            EXPECT_LE(PictureStore::Instance().TakePeakDecodingBytes(), qint64(kMaxDecodingMegabytes) << 20);
            if (decodes) {
                EXPECT_FALSE(image.ImagePicture().Render({40, 30}).isNull());
            }
        };
    };
    // Forty pictures of 124 MiB each once decoded, in a package of a few kilobytes.
    const auto fortyLargePictures = [] {
        const QByteArray photo = RgbPngBytes(Qt::red, {5700, 5700});
        QByteArrayList names;
        QList<Entry> entries;
        for (int i = 0; i < 40; ++i) {
            names += "photo" + QByteArray::number(i) + ".png";
            entries += Small(names.last(), photo);
        }
        entries.prepend(Small("page0.xml", ImagePage(names)));
        entries.prepend(Small("manifest.xml", "<manifest><file/></manifest>"));
        MakeFile("hostile.kanvix", Zipped(entries));
    };
    // The pictures whose cost their headers tell is past the bound are refused before anything decodes; the
    // others fail as they decode, or decode within the budget, while the page answers at once.
    const auto lyingPicturesStayWithinTheBudget = [](const MainDoc& doc) {
        const QList<NamedPicture> lying = LyingPictures();
        ASSERT_EQ(doc.CurrentObjects().size(), size_t(lying.size()));
        for (int i = 0; i < lying.size(); ++i) {
            const auto& image = dynamic_cast<const Image&>(*doc.CurrentObjects().at(i));
            const bool refused = !lying[i].name.endsWith(".png") && !lying[i].name.endsWith(".gif")
                                 && !lying[i].name.startsWith("top-down");
            EXPECT_EQ(image.ImagePicture().IsNull(), refused) << lying[i].name.constData();
        }
        PictureStore::Instance().TakePeakDecodingBytes();
        PaintsAtOnce(doc.CurrentPage());
        ASSERT_TRUE(PicturesArrive());
        EXPECT_LE(PictureStore::Instance().TakePeakDecodingBytes(), qint64(kMaxDecodingMegabytes) << 20);
    };
    const auto writeLibrary = [&](const QByteArray& content) {
        return [&, content] {
            QDir().mkpath(QFileInfo(library).path());
            ASSERT_TRUE(WriteFile(library, content));
        };
    };
    // A library that is not read is kept as it was.
    const auto openLibrary = [&](MainDoc&) {
        const QByteArray content = ContentOf(library);
        CustomizeLibrary customize;
        const LibraryLoad loaded = customize.LoadCustomizeLibrary();
        EXPECT_TRUE(customize.Objects().empty());
        if (!loaded) {
            EXPECT_EQ(ContentOf(*loaded.kept), content);
            QFile::remove(*loaded.kept);
        }
        return Refused(loaded.read);
    };
    // A page that shows a picture, beside the entries, in an archive changed as given.
    const QByteArray tooLong(300, 'n');
    const auto pictureAnd = [&](const QList<Entry>& more, std::function<QByteArray(QByteArray)> change = {}) {
        return [&, more, change] {
            const QByteArray zip =
                Zipped(QList{Small("manifest.xml", manifest), Small("page0.xml", ImagePage({"shown.png"})),
                             Small("shown.png", PngBytes(Qt::red))}
                       + more);
            MakeFile("hostile.kanvix", change ? change(zip) : zip);
        };
    };
    const auto failingItsCheckSum = [](const QByteArray& name) {
        Entry entry = Small(name, PngBytes(Qt::red));
        entry.crc ^= 1;
        return entry;
    };
    // What could be unpacked shows, nothing is written under the name of what could not, and the document
    // is not bound to its file.
    const auto pageAndPictureRead = [](const MainDoc& doc) {
        ASSERT_EQ(doc.CurrentObjects().size(), 1u);
        EXPECT_FALSE(dynamic_cast<const Image&>(*doc.CurrentObjects().at(0)).ImagePicture().IsNull());
        QStringList unpacked = Listing(g_UnzipDir);
        unpacked.removeOne("shown.png"); // Moved into the work folder unless an equal copy is there.
        EXPECT_EQ(unpacked, QStringList({"manifest.xml", "page0.xml"}));
        EXPECT_TRUE(doc.FilePath().isEmpty());
        EXPECT_TRUE(doc.IsModified());
    };
    const QByteArray pageHead = "<kanvix>\n<objects><object objectID='0'>";
    const Entry manyAttributes = Deflated("page0.xml", PageOfManyAttributes(1'000'000));
    const QByteArray packageHead = "<kanvix><objects>";
    const qsizetype pages = kMaxEntryBytes / 7 - 100'000; // As many as fit into one entry as "<file/>".

    const struct
    {
        const char* name;
        std::function<void()> make;
        std::function<ReadOutcome(MainDoc&)> open;
        bool read;
        QStringList errors;
        std::function<void(const MainDoc&)> check = {};
    } rows[] = {
        {"a page that inflates past the limit of an entry",
         [&] {
             MakeFile("hostile.kanvix", Zipped({Small("manifest.xml", manifest),
                                                Blanks("page0.xml", kMaxEntryBytes + (1 << 20))}));
         },
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         false,
         {Limit("The entry \"page0.xml\" inflates past the limit of 128 MiB for one entry.")}},
        {"entries that inflate past the limit of an archive",
         [&] { MakeFile("hostile.kanvix", Zipped(QList{Small("manifest.xml", manifest)} + archiveSum)); },
         [&](MainDoc& doc) { return OpenPackage(doc, package, true); },
         false,
         {Limit(QString("The entry \"%1\" inflates past the limit of 1 GiB for a whole archive.")
                    .arg(archiveSum.last().name))}},
        {"too many entries",
         [&] { MakeFile("hostile.kanvix", Zipped(ManyEntries(kMaxArchiveEntries + 1))); },
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         false,
         {Limit("The entry \"p10000.png\" is past the limit of 10000 entries for an archive.")}},
        {"a template archive of too many entries",
         [&] { MakeFile("hostile.kanvixs", Zipped(ManyEntries(kMaxArchiveEntries + 1))); },
         [&](MainDoc&) { return Refused(ImportTemplates(archive, documents)); },
         false,
         {"Cannot read file hostile.kanvixs:\n"
          "The entry \"p10000.png\" is past the limit of 10000 entries for an archive."}},
        {"a template archive with a large entry",
         [&] {
             MakeFile("hostile.kanvixs",
                      Zipped({Small("a.png", "x"), Blanks("b.kanvix", kMaxEntryBytes + 1)}));
         },
         [&](MainDoc&) { return Refused(ImportTemplates(archive, documents)); },
         false,
         {"Cannot read file hostile.kanvixs:\n"
          "The entry \"b.kanvix\" inflates past the limit of 128 MiB for one entry."}},
        {"a page file that declares an entity",
         [&] { MakeFile("page.xml", WithEntity("kanvix", false)); },
         [&](MainDoc& doc) { return ReadPageFile(doc, page); },
         false,
         {Parse(page)}},
        {"a manifest that declares a parameter entity",
         [&] { MakeFile("hostile.kanvix", Zipped({Small("manifest.xml", WithEntity("manifest", true))})); },
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         false,
         {Parse(g_UnzipDir + "manifest.xml")}},
        {"a library that declares an entity",
         writeLibrary(WithEntity("kanvix", false)),
         openLibrary,
         false,
         {Parse(library)}},
        {"a page in UTF-7 that declares a parameter entity",
         [&] { MakeFile("page.xml", InUtf7(WithEntity("kanvix", true))); },
         [&](MainDoc& doc) { return ReadPageFile(doc, page); },
         false,
         {Parse(page)}},
        {"a manifest in UTF-7 that declares a parameter entity",
         [&] {
             MakeFile("hostile.kanvix",
                      Zipped({Small("manifest.xml", InUtf7(WithEntity("manifest", true)))}));
         },
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         false,
         {Parse(g_UnzipDir + "manifest.xml")}},
        {"a library in UTF-7 that declares a parameter entity",
         writeLibrary(InUtf7(WithEntity("kanvix", true))),
         openLibrary,
         false,
         {Parse(library)}},
        {"a drawing in UTF-7 that declares a parameter entity",
         withPicture("drawing.svg", InUtf7(AsSvg(WithEntity("svg", true)))),
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {},
         missingPicture},
        {"a template preview in UTF-7 that declares a parameter entity",
         [&] { ASSERT_TRUE(WriteFile(preview, InUtf7(AsSvg(WithEntity("svg", true))))); },
         [&](MainDoc&) {
             return ReadOutcome{!ReadImage(preview, {100, 100}).isNull()};
         },
         false,
         {}},
        {"a package of millions of nested unknown elements",
         [&] {
             MakeFile("hostile.kanvix", Zipped({Small("manifest.xml", manifest),
                                                Repeated("page0.xml", packageHead, "<x>", 14'000'000, {})}));
         },
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {TooDeep(g_UnzipDir + "page0.xml", 1, packageHead, 2)}},
        {"a page of 128 MiB refused in its first kilobytes, deep then blank",
         [&] {
             MakeFile("hostile.kanvix",
                      Zipped({Small("manifest.xml", manifest),
                              Filling("page0.xml", packageHead + QByteArray("<x>").repeated(600), " ")}));
         },
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {TooDeep(g_UnzipDir + "page0.xml", 1, packageHead, 2)}},
        {"a page of 128 MiB that is mostly a comment, in UTF-8",
         [&] {
             MakeFile("hostile.kanvix", Zipped({Small("manifest.xml", manifest),
                                                Filling("page0.xml", packageHead + "<!--", "\xc3\xa9",
                                                        "--></objects></kanvix>")}));
         },
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {},
         [](const MainDoc& doc) { EXPECT_TRUE(doc.CurrentObjects().empty()); }},
        {"a page of 128 MiB that is mostly a comment, in ISO-8859-1",
         [&] {
             MakeFile("hostile.kanvix",
                      Zipped({Small("manifest.xml", manifest),
                              Filling("page0.xml",
                                      "<?xml version='1.0' encoding='ISO-8859-1'?>" + packageHead + "<!--",
                                      "\xe9", "--></objects></kanvix>")}));
         },
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {},
         [](const MainDoc& doc) { EXPECT_TRUE(doc.CurrentObjects().empty()); }},
        {"a page of 128 MiB whose XML declaration is mostly blanks",
         [&] {
             MakeFile("hostile.kanvix", Zipped({Small("manifest.xml", manifest),
                                                Filling("page0.xml", "<?xml version='1.0'", " ",
                                                        " encoding='UTF-7'?><kanvix/>")}));
         },
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {"Parse error in file " + g_UnzipDir + "page0.xml at line 1, column " + QString::number(2 << 20)
          + ":\nPremature end of document."}},
        {"a page file that declares an entity after a long comment",
         [&] { MakeFile("page.xml", WithLongComment(WithEntity("kanvix", false), false)); },
         [&](MainDoc& doc) { return ReadPageFile(doc, page); },
         false,
         {Parse(page)}},
        {"a page file in ISO-8859-1 that declares an entity after a long comment",
         [&] { MakeFile("page.xml", WithLongComment(WithEntity("kanvix", false), true)); },
         [&](MainDoc& doc) { return ReadPageFile(doc, page); },
         false,
         {Parse(page)}},
        {"a page whose element holds deeply nested elements that it skips",
         [&] { MakeFile("page.xml", pageHead + QByteArray("<x>").repeated(100'000)); },
         [&](MainDoc& doc) { return ReadPageFile(doc, page); },
         true,
         {TooDeep(page, 2, pageHead.mid(pageHead.indexOf('\n') + 1), 3)},
         [](const MainDoc& doc) { EXPECT_EQ(doc.PageAt(2)->objects.size(), 1); }},
        {"the predefined entities and character references",
         [&] {
             MakeFile("page.xml", "<kanvix><objects><object><text><p>&amp;&lt;&gt;&quot;&apos;&#65;&#x42;"
                                  "</p></text></object></objects></kanvix>");
         },
         [&](MainDoc& doc) { return ReadPageFile(doc, page); },
         true,
         {},
         [](const MainDoc& doc) { EXPECT_EQ(doc.PageAt(2)->objects.at(0)->caption, "&<>\"'AB"); }},
        {"a page with one element of a million attributes",
         [&] {
             MakeFile("hostile.kanvix", Zipped({Small("manifest.xml", manifest), manyAttributes}));
         },
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {PastBound(g_UnzipDir + "page0.xml", 2, 0, CheckedXmlDevice::Excess::Attributes)},
         [](const MainDoc& doc) { EXPECT_TRUE(doc.CurrentObjects().empty()); }},
        {"a library with one element of a million attributes",
         writeLibrary(PageOfManyAttributes(1'000'000)),
         openLibrary,
         false,
         {PastBound(library, 2, 0, CheckedXmlDevice::Excess::Attributes)}},
        {"a drawing with one element of a million attributes",
         withPicture("drawing.svg", kSvgStart + "<rect" + ManyAttributes(1'000'000) + "/></svg>"),
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {},
         refusedOnceRead},
        {"a page whose root declares 50,000 namespaces used by 200,000 prefixed names",
         [&] {
             MakeFile("hostile.kanvix",
                      Zipped({Small("manifest.xml", manifest),
                              Deflated("page0.xml", PageOfManyNamespaces(50'000, 200'000))}));
         },
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {PastBound(g_UnzipDir + "page0.xml", 1, 0, CheckedXmlDevice::Excess::Namespaces)}},
        {"a library whose root declares 50,000 namespaces used by 200,000 prefixed names",
         writeLibrary(PageOfManyNamespaces(50'000, 200'000)),
         openLibrary,
         false,
         {PastBound(library, 1, 0, CheckedXmlDevice::Excess::Namespaces)}},
        {"a page entry of 128 MiB that is one caption",
         [&] {
             MakeFile("hostile.kanvix",
                      Zipped({Small("manifest.xml", manifest),
                              Filling("page0.xml", pageHead + "<text><p>", "a long caption ",
                                      "</p></text></object></objects></kanvix>")}));
         },
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {PastBound(g_UnzipDir + "page0.xml", 2,
                    pageHead.size() - pageHead.indexOf('\n') - 1 + 9 + kMaxXmlTokenBytes,
                    CheckedXmlDevice::Excess::Token)},
         // The label is kept without the caption that its file could not hold.
         [](const MainDoc& doc) {
             ASSERT_EQ(doc.CurrentObjects().size(), 1u);
             EXPECT_TRUE(doc.CurrentObjects().at(0)->caption.isEmpty());
         }},
        {"a Link Bar whose items are as long as a token may be",
         [&] {
             MakeFile("hostile.kanvix",
                      Zipped({Small("manifest.xml", manifest),
                              FillingAToken(
                                  "page0.xml",
                                  "<kanvix><objects><object objectID='6' width='900' height='30'><text><p>",
                                  "a,", "</p></text></object></objects></kanvix>")}));
         },
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {},
         [](const MainDoc& doc) {
             ASSERT_EQ(doc.CurrentObjects().size(), 1u);
             EXPECT_EQ(doc.CurrentObjects().at(0)->caption.size(), kMaxXmlTokenBytes / 2 * 2);
             PaintsAtOnce(doc.CurrentPage());
         }},
        {"a link list as long as a token may be",
         [&] {
             MakeFile("hostile.kanvix", Zipped({Small("manifest.xml", manifest),
                                                FillingAToken("page0.xml", pageHead + "<properties link='",
                                                              "1,", "'/></object></objects></kanvix>")}));
         },
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {},
         [](const MainDoc& doc) {
             const auto& label = dynamic_cast<const LinkTo&>(*doc.CurrentObjects().at(0));
             EXPECT_EQ(label.links.size(), kMaxLinks);
         }},
        {"icons whose names are longer than a file name",
         [&] {
             const QByteArray icon = "<object objectID='54'><properties icon='";
             MakeFile("hostile.kanvix",
                      Zipped({Small("manifest.xml", manifest),
                              FillingAToken("page0.xml",
                                            "<kanvix><objects>" + icon + ':'
                                                + QByteArray("\xc3\xa9").repeated(kMaxFileNameBytes / 2 + 1)
                                                + "'/></object>" + icon,
                                            ":a", "'/></object></objects></kanvix>")}));
         },
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {},
         [](const MainDoc& doc) {
             ASSERT_EQ(doc.CurrentObjects().size(), 2u);
             for (const ObjectPtr& icon : doc.CurrentObjects())
                 EXPECT_FALSE(dynamic_cast<const A_Icon&>(*icon).HasIcon());
         }},
        {"a picture whose header claims a huge size",
         withPicture("big.png", Png(60'000, 60'000)),
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {},
         missingPicture},
        {"a PNG of 900 compressed texts that inflate to 7.9 MB each",
         deflatedPicture("text.png", [] { return PngOfInflatingText(PngText::Compressed); }),
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {},
         decodesWithinTheBudget(true)},
        {"a PNG of 900 international texts that inflate to 7.9 MB each",
         deflatedPicture("text.png", [] { return PngOfInflatingText(PngText::International); }),
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {},
         decodesWithinTheBudget(true)},
        {"a PNG of 15 plain texts of 7.9 MB",
         deflatedPicture("text.png", PngOfLongText),
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {},
         decodesWithinTheBudget(true)},
        {"a JPEG of 1,900 comments of 64 KB",
         deflatedPicture("comments.jpg", JpegOfLongComments),
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {},
         decodesWithinTheBudget(true)},
        {"a progressive JPEG of 8000 x 8000 whose last scan repeats 20,000 times",
         deflatedPicture("scans.jpg", JpegOfRepeatedScans),
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {},
         decodesWithinTheBudget(false)},
        {"a JPEG with 32 MiB of fill bytes after its scan",
         deflatedPicture("fill.jpg", [] { return JpegPaddedInItsScan("\xff"); }),
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {},
         sizedByItsHead(true, true)},
        {"a JPEG with 32 MiB of restart markers after its scan",
         deflatedPicture("restarts.jpg", [] { return JpegPaddedInItsScan("\xff\xd0"); }),
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {},
         sizedByItsHead(true, std::nullopt)},
        {"a PNG of 11 million empty pixel chunks",
         deflatedPicture("chunks.png", PngOfEmptyPixelChunks),
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {},
         sizedByItsHead(true, std::nullopt)},
        {"a PPM with a 32 MiB comment in its header",
         deflatedPicture("comment.ppm", PortableMapOfLongComment),
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {},
         sizedByItsHead(false, std::nullopt)},
        {"an XPM whose first string is 32 MiB",
         deflatedPicture("string.xpm", PixmapOfLongString),
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {},
         sizedByItsHead(false, std::nullopt)},
        {"a drawing after a 32 MiB comment",
         deflatedPicture("comment.svg", DrawingAfterLongComment),
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {},
         sizedByItsHead(false, std::nullopt)},
        {"pictures that lie about their size, in every format",
         [] { MakeFile("hostile.kanvix", PicturePackage(LyingPictures())); },
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {},
         lyingPicturesStayWithinTheBudget},
        {"a template preview of a progressive photo that claims 65500 x 65500",
         [&] { ASSERT_TRUE(WriteFile(preview, Jpeg(65500, 65500, true, JpegScans::Progressive))); },
         [&](MainDoc&) {
             return ReadOutcome{!ReadImage(preview, {100, 100}).isNull()};
         },
         false,
         {}},
        {"a compressed drawing that declares an entity",
         withPicture("drawing.svg", Gzipped(Small({}, AsSvg(WithEntity("svg", false))))),
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {},
         missingPicture},
        // Of empty comments, which no other bound counts.
        {"a compressed drawing that inflates past the limit of an entry",
         withPicture("drawing.svg",
                     Gzipped(Repeated({}, kSvgStart, "<!---->", kMaxEntryBytes / 7 + 1, "</svg>"))),
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {},
         refusedOnceRead},
        {"a compressed drawing cut short",
         withPicture("drawing.svg",
                     [] {
                         const QByteArray drawing =
                             Gzipped(Small({}, kSvgStart + "<rect width='5' height='5'/></svg>"));
                         return drawing.first(drawing.size() / 2);
                     }()),
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {},
         missingPicture},
        {costly[0].name,
         withPicture("drawing.svg", costly[0].bytes),
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {},
         refusedOnceRead},
        {costly[1].name,
         withPicture("drawing.svg", costly[1].bytes),
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {},
         refusedOnceRead},
        {costly[2].name,
         withPicture("drawing.svg", costly[2].bytes),
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {},
         refusedOnceRead},
        {costly[3].name,
         withPicture("drawing.svg", costly[3].bytes),
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {},
         refusedOnceRead},
        {costly[4].name,
         withPicture("drawing.svg", costly[4].bytes),
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {},
         refusedOnceRead},
        {costly[5].name,
         withPicture("drawing.svg", costly[5].bytes),
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {},
         refusedOnceRead},
        {costly[6].name,
         withPicture("drawing.svg", costly[6].bytes),
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {},
         refusedOnceRead},
        {oversized[0].name,
         withPicture("drawing.svg", oversized[0].bytes),
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {},
         refusedOnceRead},
        {oversized[1].name,
         withPicture("drawing.svg", oversized[1].bytes),
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {},
         refusedOnceRead},
        {oversized[2].name,
         withPicture("drawing.svg", oversized[2].bytes),
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {},
         refusedOnceRead},
        {oversized[3].name,
         withPicture("drawing.svg", oversized[3].bytes),
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {},
         refusedOnceRead},
        {"a drawing that names a picture outside its package",
         withPicture("drawing.svg", kSvgStart
                                        + "<rect width='10' height='10' fill='lime'/><image width='10' "
                                          "height='10' href='"
                                        + outside.toUtf8() + "'/></svg>"),
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {},
         limeDrawing},
        {"a drawing that names a picture outside its package by a path that begins with #",
         withPicture("drawing.svg", kSvgStart
                                        + "<rect width='10' height='10' fill='lime'/><image width='10' "
                                          "height='10' href='#/../../outside/v.png'/></svg>"),
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {},
         limeDrawing},
        {"forty pictures that are large once decoded",
         fortyLargePictures,
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {},
         [](const MainDoc& doc) {
             ASSERT_EQ(doc.CurrentObjects().size(), 40u);
             const auto& image = dynamic_cast<const Image&>(*doc.CurrentObjects().back());
             EXPECT_EQ(image.ImagePicture().Size(), QSize(5700, 5700));
             // Painted at once: the pictures are decoded meanwhile, and show when they are ready.
             PaintsAtOnce(doc.CurrentPage());
         }},
        {"a page whose title is as long as an entry may hold",
         [&] {
             MakeFile("hostile.kanvix", Zipped({Small("manifest.xml", manifest),
                                                Repeated("page0.xml", "<kanvix title='", "a long title ",
                                                         kMaxEntryBytes / 13 - 1, "'/>")}));
         },
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {PastBound(g_UnzipDir + "page0.xml", 1, 15 + kMaxXmlTokenBytes, CheckedXmlDevice::Excess::Token)},
         [](const MainDoc& doc) { EXPECT_FALSE(doc.PageAt(1)->title.startsWith("a long title")); }},
        {"an unused entry whose name is too long for a file name",
         pictureAnd({Small(tooLong, "x")}),
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {Limit("The entry \"" + tooLong
                + "\" cannot be unpacked: its name is longer than the 255 bytes that a file name may have.")},
         pageAndPictureRead},
        {"an unused entry whose name holds a line break",
         pictureAnd({Small("a\nb.png", "x")}),
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {Limit("The entry \"a\uFFFDb.png\" cannot be unpacked: its name holds control characters.")},
         pageAndPictureRead},
        {"an unused picture whose check sum fails",
         pictureAnd({failingItsCheckSum("unused.png")}),
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {Limit("The entry \"unused.png\" cannot be unpacked: its content does not match its check sum.")},
         pageAndPictureRead},
        {"a shown picture whose check sum fails",
         [&] {
             MakeFile("hostile.kanvix",
                      Zipped({Small("manifest.xml", manifest), Small("page0.xml", ImagePage({"shown.png"})),
                              failingItsCheckSum("shown.png")}));
         },
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {Limit("The entry \"shown.png\" cannot be unpacked: its content does not match its check sum.")},
         [](const MainDoc& doc) {
             EXPECT_TRUE(dynamic_cast<const Image&>(*doc.CurrentObjects().at(0)).ImagePicture().IsNull());
             EXPECT_EQ(Listing(g_UnzipDir), QStringList({"manifest.xml", "page0.xml"}));
         }},
        {"an encrypted second page",
         [&] {
             MakeFile(
                 "hostile.kanvix",
                 WithFlags(Zipped({Small("manifest.xml", "<manifest><file/><file/></manifest>"),
                                   Small("page0.xml", ImagePage({})), Small("page1.xml", ImagePage({}))}),
                           "page1.xml", kEncryptedFlag));
         },
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {Limit("The entry \"page1.xml\" cannot be unpacked: it is encrypted."),
          "Cannot find file " + g_UnzipDir + "page1.xml"},
         [](const MainDoc& doc) { EXPECT_EQ(doc.PageCount(), 1); }},
        {"a name marked as UTF-8 that is not",
         pictureAnd({Small("caf\xe9.png", "x")},
                    [](const QByteArray& zip) { return WithFlags(zip, "caf\xe9.png", kUtf8NameFlag); }),
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         false,
         {Limit(
             "The archive cannot be read: the name of the entry \"caf\uFFFD.png\" is not UTF-8, though the "
             "archive says it is.")}},
        {"a name marked as UTF-8 that holds a control character",
         pictureAnd({Small("a\x01"
                           "b.png",
                           "x")},
                    [](const QByteArray& zip) {
                        return WithFlags(zip,
                                         "a\x01"
                                         "b.png",
                                         kUtf8NameFlag);
                    }),
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         false,
         {Limit("The archive cannot be read: the name of the entry \"a\uFFFDb.png\" holds control "
                "characters.")}},
        {"an entry that claims to begin 2^63 bytes into the archive",
         pictureAnd({Small("unused.png", "x")},
                    [](const QByteArray& zip) {
                        return WithZip64(zip, "unused.png", {std::nullopt, std::nullopt, quint64(1) << 63});
                    }),
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         false,
         {Limit("The archive cannot be read: the entry \"unused.png\" claims to begin past what a file can "
                "hold.")}},
        {"an entry whose sizes are 2^63 in a ZIP64 field",
         pictureAnd({Small("unused.png", "x")},
                    [](const QByteArray& zip) {
                        return WithZip64(zip, "unused.png",
                                         {quint64(1) << 63, quint64(1) << 63, std::nullopt});
                    }),
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         false,
         {Limit("The entry \"unused.png\" inflates past the limit of 128 MiB for one entry.")}},
        {"a template archive whose entry's name is too long for a file name",
         [&] {
             MakeFile("hostile.kanvixs", Zipped({Small("a.png", "x"), Small(tooLong + ".png", "x")}));
         },
         [&](MainDoc&) { return Refused(ImportTemplates(archive, documents)); },
         false,
         {"Cannot read file hostile.kanvixs:\nThe entry \"" + tooLong
          + ".png\" cannot be unpacked: its name is longer than the 255 bytes that a file name may have."}},
        {"a manifest that names millions of pages",
         [&] {
             MakeFile("hostile.kanvix",
                      Zipped({Repeated("manifest.xml", "<manifest>", "<file/>", pages, "</manifest>")}));
         },
         [&](MainDoc& doc) { return OpenPackage(doc, package, false); },
         true,
         {"Cannot find file " + g_UnzipDir + "page0.xml"}},
    };

    const QString before = MakeFile("before.txt", "kept");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        row.make();
        ASSERT_TRUE(WriteFile(g_UnzipDir + "stale.xml", "x"));
        MainDoc doc;
        doc.CurrentPage().title = "Old";
        doc.CurrentObjects() = {CreateObject(KindId::Label)};
        const QStringList work = Listing(g_WorkDir);
        QElapsedTimer timer;
        timer.start();
        const ReadOutcome outcome = row.open(doc);
        EXPECT_LT(timer.elapsed(), kHangMs);
        EXPECT_EQ(outcome.read, row.read);
        EXPECT_EQ(outcome.errors, row.errors);
        EXPECT_EQ(Listing(documents), QStringList());
        if (!row.read) {
            EXPECT_EQ(doc.PageCount(), 1);
            EXPECT_EQ(doc.CurrentPage().title, "Old");
            EXPECT_EQ(doc.CurrentObjects().size(), 1);
            EXPECT_TRUE(doc.FilePath().isEmpty());
        }
        if (!outcome.read && outcome.errors.join("").startsWith("Open file error.")) {
            EXPECT_EQ(Listing(g_UnzipDir), QStringList());
            EXPECT_EQ(Listing(g_WorkDir), work);
        }
        if (row.check)
            row.check(doc);
    }
    QDir::setCurrent(working);
}

TEST(HostileFiles, WhatCouldNotBeReadBackIsNotWritten)
{
    const QString path = MakeFile("old.kanvix", "old");
    ZipFiles many;
    for (int i = 0; i <= kMaxArchiveEntries; ++i)
        many[QString("p%1.png").arg(i, 5, 10, QChar('0'))] = {};
    const QByteArray large(kMaxEntryBytes / 2 + 1, ' ');
    const struct
    {
        ZipFiles files;
        QString error;
    } cases[] = {
        {many, "The entry \"p10000.png\" is past the limit of 10000 entries for an archive."},
        {{{"page0.xml", QByteArray(kMaxEntryBytes + 1, ' ')}},
         "The entry \"page0.xml\" inflates past the limit of 128 MiB for one entry."},
        {[&] {
             ZipFiles files;
             for (int i = 0; i * (large.size() - 1) <= kMaxArchiveBytes; ++i)
                 files[QString("p%1.png").arg(i, 2, 10, QChar('0'))] = large;
             return files;
         }(),
         QString("The entry \"p%1.png\" inflates past the limit of 1 GiB for a whole archive.")
             .arg(kMaxArchiveBytes / large.size(), 2, 10, QChar('0'))},
    };
    for (const auto& [files, error] : cases) {
        EXPECT_EQ(WriteZip(path, files).Text(), "Cannot write file old.kanvix:\n" + error);
        EXPECT_EQ(ContentOf(path), "old");
    }
}

} // namespace kanvix::test
