#include "storage/Package.h"

#include "base/Folders.h"
#include "base/Zip.h"
#include "elements/Element.h"
#include "elements/text/Label.h"
#include "storage/CustomizeLibrary.h"
#include "support/Variants.h"

namespace kanvix::test {
namespace {

struct Pictured final : Element<Pictured, Object, A_Image>
{
    explicit Pictured(const QString& path) : Element(KindId::Image) { imageFile = path; }
    void Properties(Attributes& attributes) override { attributes.Image(*this); }
};

ObjectPtr PictureNamed(const QString& name)
{
    return std::make_shared<Pictured>(*StoreInWorkFolder(name, PngBytes(Qt::red)));
}

QByteArray PageLinkingTo(const QByteArray& title, const QByteArray& numbers)
{
    return "<kanvix title='" + title + "'>\r\n<objects>\r\n<object><properties link='" + numbers
           + "'/>\r\n<text><p>a\r\nb</p></text></object>\r\n</objects>\r\n</kanvix>\r\n";
}

QString MakePackage(const ZipFiles& files)
{
    const QString path = TempPath("made.kanvix");
    EXPECT_FALSE(WriteZip(path, files).Failed());
    return path;
}

QList<int> LinkedNumbers(const MainDoc& doc, int number)
{
    QList<int> links = dynamic_cast<LinkTo&>(*doc.PageAt(number)->objects.at(0)).links;
    for (int& link : links)
        link = doc.PageNumberById(link);
    return links;
}

QString LibraryFile()
{
    return g_DataDir + "/customize/Customize.xml";
}

} // namespace

TEST(Package, HoldsPagesManifestAndEachPictureOnce)
{
    MainDoc doc;
    doc.CurrentObjects() = {PictureNamed("图.png"), PictureNamed("图.png")};
    doc.ClonePage(1, doc.CurrentPage());
    const QString path = MakePackage({{"page7.xml", "stale"}});
    ASSERT_TRUE(SavePackage(doc, path));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.FilePath(), path);

    QByteArray output;
    EXPECT_TRUE(RunProgram("unzip", {"-t", path}, {}, &output));
    EXPECT_EQ(output.count("testing:"), 4);
    RunProgram("unzip", {"-p", path, "manifest.xml"}, {}, &output);
    EXPECT_EQ(output, R"(<?xml version="1.0" encoding="UTF-8"?>
<manifest application="Talvenord Kanvix" version="1.2.0.406">
    <file href="page0.xml"/>
    <file href="page1.xml"/>
</manifest>
)");
}

TEST(Package, OneMadeByHandOpensAndInserts)
{
    MakeFile("hand/manifest.xml", "<manifest>\r\n<file><file/></file>\r\n</manifest>\r\n");
    MakeFile("hand/page0.xml", PageLinkingTo("One", "2"));
    MakeFile("hand/page1.xml", PageLinkingTo("Two", "1,9"));
    const QString path = TempPath("hand.kanvix");
    ASSERT_TRUE(RunProgram("zip", {"-r", path, "."}, TempPath("hand")));

    MainDoc doc;
    EXPECT_EQ(OpenPackage(doc, path, false).errors, QStringList());
    EXPECT_EQ(doc.CurrentPage().title, "One");
    EXPECT_EQ(doc.CurrentObjects().at(0)->caption, "a\nb");
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(doc.ClosedPages().empty());

    EXPECT_TRUE(OpenPackage(doc, path, true).read);
    EXPECT_EQ(LinkedNumbers(doc, 1), QList{4});
    EXPECT_EQ(LinkedNumbers(doc, 2), QList{3});
    EXPECT_EQ(LinkedNumbers(doc, 3), QList({2, 0}));
    EXPECT_TRUE(doc.IsModified());
}

TEST(Package, AMissingPageIsReportedAndLinksKeepTheirTargets)
{
    MakeFile(QDir(TempPath("")).relativeFilePath(g_UnzipDir + "page1.xml"), PageLinkingTo("Stale", ""));
    MainDoc doc;
    const ReadOutcome outcome =
        OpenPackage(doc,
                    MakePackage({{"manifest.xml", "<manifest><file/><file/><file/></manifest>"},
                                 {"page0.xml", PageLinkingTo("One", "2,3")},
                                 {"page2.xml", PageLinkingTo("Three", "1")}}),
                    false);
    EXPECT_EQ(outcome.errors, QStringList{"Cannot find file " + g_UnzipDir + "page1.xml"});
    EXPECT_EQ(LinkedNumbers(doc, 1), QList({0, 2}));
}

TEST(Package, BadFilesGiveErrors)
{
    const QByteArray manifest = "<manifest><file/></manifest>";
    const QByteArray whole = ContentOf(MakePackage({{"manifest.xml", manifest}}));
    const auto zipped = [](const ZipFiles& files) { return ContentOf(MakePackage(files)); };
    const auto withPage = [&](const QByteArray& page) {
        return zipped({{"manifest.xml", manifest}, {"page0.xml", page}});
    };
    const struct
    {
        QByteArray file;
        bool read;
        const char* error;
    } cases[] = {
        {"", false, "Open file error.\nThe archive cannot be read: Not a zip archive."},
        {"no archive", false, "Open file error.\nThe archive cannot be read: Not a zip archive."},
        {whole.left(whole.size() - 30), false,
         "Open file error.\nThe archive cannot be read: Not a zip archive."},
        {QByteArray(whole).replace(45, 3, "xxx"), false,
         "Open file error.\nThe entry \"manifest.xml\" cannot be unpacked: its compressed data is damaged."},
        {zipped({{"other", "x"}}), false, "Cannot find file "},
        {zipped({{"manifest.xml", "<kanvix/>"}}), false, "The file is not a kanvix manifest file."},
        // Reading stops at the one page that an archive of one entry can hold, long before the nesting is too
        // deep.
        {zipped({{"manifest.xml", "<manifest>" + QByteArray("<file>").repeated(200'000)}}), true,
         "Cannot find file "},
        {withPage("<kanvix>\n<objects></kanvix>"), true, "page0.xml at line 2, column "},
        {withPage("<kanvix>" + QByteArray("<objects objectID='76'>").repeated(200'000)), true, "Parse error"},
        {withPage("<kanvix>" + QByteArray("<x>").repeated(200'000)), true, "Parse error"},
    };
    for (const auto& [file, read, error] : cases) {
        MainDoc doc;
        const ReadOutcome outcome = OpenPackage(doc, MakeFile("bad.kanvix", file), false);
        EXPECT_EQ(outcome.read, read) << error;
        // What was read is not bound to the file, which a save would replace with less.
        EXPECT_EQ(doc.FilePath(), "");
        EXPECT_EQ(doc.IsModified(), read);
        EXPECT_TRUE(outcome.errors.join("").contains(error)) << qPrintable(outcome.errors.join(""));
        Rendered(doc.CurrentObjects());
    }
}

TEST(Package, EntriesCannotLeaveTheUnzipFolder)
{
    const QString path =
        MakePackage({{"manifest.xml", "<manifest/>"}, {"../escaped", "x"}, {"sub/file", "x"}});
    QFile::link(MakeFile("secret", "x"), TempPath("link"));
    ASSERT_TRUE(RunProgram("zip", {"--symlinks", path, "link"}, TempPath("")));
    MainDoc doc;
    EXPECT_TRUE(OpenPackage(doc, path, false).read);
    EXPECT_EQ(QDir(g_UnzipDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"manifest.xml"});
    EXPECT_FALSE(QFileInfo::exists(g_WorkDir + "escaped"));
    EXPECT_EQ(doc.PageCount(), 1);
}

TEST(Package, ASaveThatFailsAtAnyByteLosesNothing)
{
    MainDoc doc;
    doc.CurrentObjects() = {CreateObject(KindId::Label), PictureNamed("a.png")};
    doc.CurrentPage().modified = true;
    ASSERT_TRUE(WritePackage(doc, TempPath("new.kanvix")));
    const QString path = MakePackage({{"manifest.xml", "<manifest/>"}});
    const QByteArray old = ContentOf(path);

    for (qint64 bytes = 0; bytes < QFileInfo(TempPath("new.kanvix")).size(); ++bytes) {
        const Status status = (FileSizeLimit(bytes), SavePackage(doc, path));
        // The system's reason follows, in words.
        ASSERT_TRUE(status.Error().startsWith("Save file error.\nCannot write file made.kanvix:\n")) << bytes;
        ASSERT_EQ(ContentOf(path), old) << bytes;
    }
    QFile::remove(g_WorkDir + "a.png");
    EXPECT_TRUE(SavePackage(doc, path).Error().startsWith("Cannot write file a.png:\n"));
    EXPECT_EQ(ContentOf(path), old);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.FilePath(), "");
}

TEST(Package, ALoosePageTakesItsPicturesAlong)
{
    MainDoc doc;
    doc.CurrentObjects() = {PictureNamed("a.png")};
    ASSERT_TRUE(WritePageFile(doc, doc.CurrentPage(), TempPath("out/page.xml")));
    EXPECT_EQ(ContentOf(TempPath("out/a.png")), PngBytes(Qt::red));
}

TEST(CustomizeLibrary, LastsFromRunToRun)
{
    const MainDoc doc;
    CustomizeLibrary library;
    ASSERT_TRUE(library.LoadCustomizeLibrary());
    library.Add(*CreateObject(KindId::Label, {100, 100}));
    library.Add(*GroupOf({CreateObject(KindId::Label, {40, 50}), PictureNamed("a.png")}));
    library.Rename(0, "ignored");
    library.Rename(1, "Mine");
    ASSERT_TRUE(library.SaveCustomizeLibrary(doc));
    EXPECT_TRUE(QFileInfo::exists(g_DataDir + "/customize/a.png"));

    // As if the program had died between the two renames.
    QDir(g_DataDir).rename("customize", "customize.old");
    CustomizeLibrary next;
    ASSERT_TRUE(next.LoadCustomizeLibrary());
    ASSERT_EQ(next.Objects().size(), 2u);
    EXPECT_EQ(next.At(0)->Rect().topLeft(), QPointF(5, 5));
    EXPECT_EQ(next.At(1)->Name(), "Mine");

    next.Remove(1);
    next.Remove(0);
    ASSERT_TRUE(next.SaveCustomizeLibrary(doc));
    EXPECT_FALSE(QFileInfo::exists(g_DataDir + "/customize"));
}

TEST(CustomizeLibrary, IsNotLostToAFailedReadOrWrite)
{
    const MainDoc doc;
    MakeFile("data/customize/Customize.xml", "<kanvix><objects");
    CustomizeLibrary library;
    EXPECT_FALSE(library.LoadCustomizeLibrary());

    library.Add(*CreateObject(KindId::Label));
    EXPECT_FALSE((FileSizeLimit(50), library.SaveCustomizeLibrary(doc)));
    EXPECT_EQ(ContentOf(LibraryFile()), "<kanvix><objects");
    EXPECT_TRUE(library.SaveCustomizeLibrary(doc));
    EXPECT_TRUE(ContentOf(LibraryFile()).contains(R"(<kanvix width="0" height="0" title="Customize">)"));
}

TEST(CustomizeLibrary, KeepsAFileThatCannotBeReadWholeBeforeAnythingReplacesIt)
{
    const MainDoc doc;
    CustomizeLibrary stored;
    for (const char* caption : {"First", "Second", "Third", "Fourth"}) {
        const ObjectPtr label = CreateObject(KindId::Label);
        label->caption = caption;
        stored.Add(*label);
    }
    ASSERT_TRUE(stored.SaveCustomizeLibrary(doc));
    // A stray end tag between the second entry and the third stops the reader there.
    QByteArray damaged = ContentOf(LibraryFile());
    damaged.insert(damaged.indexOf("</object>", damaged.indexOf("</object>") + 1) + 9, "</stray>");
    MakeFile("data/customize/Customize.xml", damaged);
    const auto captions = [](const CustomizeLibrary& library) {
        QString text;
        for (const ObjectPtr& entry : library.Objects())
            text += entry->caption + ' ';
        return text;
    };

    // An earlier copy stays as it is, and the next name is taken.
    MakeFile("data/Customize.damaged.xml", "earlier");
    CustomizeLibrary library;
    const LibraryLoad loaded = library.LoadCustomizeLibrary();
    EXPECT_FALSE(loaded.read);
    ASSERT_TRUE(loaded.kept) << qPrintable(loaded.kept.Error());
    EXPECT_EQ(*loaded.kept, g_DataDir + "/Customize.damaged-2.xml");
    EXPECT_EQ(ContentOf(*loaded.kept), damaged);
    EXPECT_TRUE(damaged.contains("Third") && damaged.contains("Fourth"));
    EXPECT_EQ(ContentOf(g_DataDir + "/Customize.damaged.xml"), "earlier");
    EXPECT_EQ(captions(library), "First Second ");

    // Kept, the file gives way to what was read, and reads whole from then on.
    EXPECT_TRUE(library.SaveCustomizeLibrary(doc));
    CustomizeLibrary next;
    EXPECT_TRUE(next.LoadCustomizeLibrary());
    EXPECT_EQ(captions(next), "First Second ");
    next.Remove(0);
    EXPECT_TRUE(next.SaveCustomizeLibrary(doc));
    EXPECT_TRUE(next.LoadCustomizeLibrary());
    EXPECT_EQ(captions(next), "Second ");
    EXPECT_EQ(ContentOf(*loaded.kept), damaged);
    EXPECT_FALSE(QFileInfo::exists(g_DataDir + "/Customize.damaged-3.xml"));
}

TEST(CustomizeLibrary, AFileThatCannotBeReadWholeNorKeptIsNeverReplaced)
{
    const MainDoc doc;
    MakeFile("data/customize/Customize.xml", "<kanvix><objects><object");
    CustomizeLibrary library;
    const LibraryLoad loaded = (FileSizeLimit(10), library.LoadCustomizeLibrary());
    EXPECT_FALSE(loaded.read || loaded.kept);
    EXPECT_FALSE(QFileInfo::exists(g_DataDir + "/Customize.damaged.xml"));
    library.Add(*CreateObject(KindId::Label));
    EXPECT_TRUE(library.SaveCustomizeLibrary(doc));
    EXPECT_EQ(ContentOf(LibraryFile()), "<kanvix><objects><object");
}

} // namespace kanvix::test
