#include "storage/Templates.h"

#include "base/Zip.h"
#include "elements/graphics/Shape.h"
#include "support/Variants.h"

namespace kanvix::test {
namespace {

QString Folder(const QString& name = "templates")
{
    return QFileInfo(TempPath(name + "/file")).path() + '/';
}

void MakeFiles(const QStringList& names)
{
    for (const QString& name : names)
        MakeFile("templates/" + name, name.toUtf8());
}

QStringList FilesIn(const QString& folder = Folder())
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

TEST(Templates, HoldAllPagesAndShowTheCurrentOneCentred)
{
    MainDoc doc;
    doc.NewPage();
    doc.CurrentPage().size = {800, 400};
    const auto shape = Make<Shape>(KindId::Shape);
    shape->SetRect({-400, -400, 1600, 1200});
    shape->color1 = shape->color2 = Qt::red;
    doc.CurrentObjects() = {shape};
    doc.CurrentPage().modified = true;

    ASSERT_TRUE(WriteTemplate(doc, Folder(), "100%1 图"));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.FilePath(), "");

    const QImage preview(Folder() + "100%1 图.png");
    EXPECT_EQ(preview.size(), QSize(200, 200));
    EXPECT_EQ(preview.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(preview.pixelColor(15, 100), QColor(Qt::white));
    EXPECT_EQ(preview.pixelColor(25, 100), QColor(Qt::red));
    MainDoc read;
    ASSERT_TRUE(OpenPackage(read, Folder() + "100%1 图.kanvix", false).read);
    EXPECT_EQ(read.PageCount(), 2);
}

TEST(Templates, FailedSavesAreReported)
{
    const MainDoc doc;
    for (const char* name : {"../out", "a\\b", "/abs"})
        EXPECT_TRUE(WriteTemplate(doc, Folder(), name).Error().startsWith("Cannot write file ")) << name;
    EXPECT_FALSE(QFile::exists(TempPath("out.kanvix")));

    MakeFiles({"a.kanvix/in the way", "b.png/in the way"});
    EXPECT_FALSE(WriteTemplate(doc, Folder(), "a"));
    EXPECT_FALSE(QFile::exists(Folder() + "a.png"));
    EXPECT_TRUE(WriteTemplate(doc, Folder(), "b").Error().startsWith("Cannot write file b.png:\n"));
}

TEST(Templates, AreListedByTheirPreviews)
{
    MakeFiles(
        {"MyLogin.png", "login_form.png", "a.b.png", ".hidden.png", "Login.PNG", "lone.kanvix", "d.png/x"});
    QFile::link(Folder() + "a.b.png", Folder() + "link.png");
    EXPECT_EQ(ListTemplates(Folder()), QStringList({".hidden", "a.b", "login_form", "MyLogin"}));
    EXPECT_EQ(ListTemplates(Folder(), "LOGIN"), QStringList({"login_form", "MyLogin"}));
    EXPECT_EQ(ListTemplates(Folder(), "png"), QStringList());
    EXPECT_EQ(ListTemplates(Folder() + "missing/"), QStringList());
}

TEST(Templates, RenameMovesBothFilesOrNeither)
{
    MakeFiles({"a.kanvix", "a.png", "package.kanvix", "preview.png"});
    const QStringList before = FilesIn();
    const std::pair<QString, QString> refused[] = {
        {"a", "package"}, {"a", "preview"},   {"preview", "package"},
        {"a", "../a"},    {"package", "new"}, {"a", QString(250, 'x')}, // Too long for the package alone.
    };
    for (const auto& [name, newName] : refused) {
        EXPECT_FALSE(RenameTemplate(Folder(), name, newName));
        EXPECT_EQ(FilesIn(), before) << qPrintable(name + " to " + newName);
    }

    EXPECT_TRUE(RenameTemplate(Folder(), "a", "b"));
    EXPECT_TRUE(RenameTemplate(Folder(), "preview", "c"));
    EXPECT_EQ(FilesIn(), QStringList({"b.kanvix", "b.png", "c.png", "package.kanvix"}));
    EXPECT_EQ(ContentOf(Folder() + "b.kanvix"), "a.kanvix");
}

TEST(Templates, TravelInAnArchiveAndReplaceTheirNamesakes)
{
    const QString archive = Folder() + "all.kanvixs";
    ASSERT_TRUE(ExportTemplates(Folder(), archive));
    EXPECT_TRUE(ImportTemplates(archive, Folder("other")));

    MakeFiles({"图.kanvix", "图.png"});
    ASSERT_TRUE(ExportTemplates(Folder(), archive));
    EXPECT_TRUE(RunProgram("unzip", {"-t", archive}));
    MakeFile("other/图.png", "old");
    MakeFile("other/kept.png", "old");
    ASSERT_TRUE(ImportTemplates(archive, Folder("other")));
    EXPECT_EQ(FilesIn(Folder("other")), QStringList({"kept.png", "图.kanvix", "图.png"}));
    EXPECT_EQ(ContentOf(Folder("other") + "图.png"), "图.png");
}

TEST(Templates, AFailedExportKeepsTheOldArchive)
{
    MakeFiles({"a.kanvix", "a.png"});
    const QString archive = MakeFile("all.kanvixs", "old");
    const FileSizeLimit fullDisk(50);
    EXPECT_TRUE(ExportTemplates(Folder(), archive).Error().startsWith("Cannot write file all.kanvixs:\n"));
    EXPECT_EQ(ContentOf(archive), "old");
}

TEST(Templates, NothingIsWrittenFromABadArchive)
{
    const QString archive = TempPath("bad.kanvixs");
    const auto zipped = [&](const QString& name, const QByteArray& content = "x") {
        EXPECT_FALSE(WriteZip(archive, {{"!first.png", "x"}, {name, content}}).Failed());
        return ContentOf(archive);
    };
    QByteArray damaged = zipped("z.png", PngBytes(Qt::red));
    damaged[damaged.indexOf("z.png") + 30] ^= 0x55;
    zipped("z.png");
    QFile::link(TempPath("outside"), TempPath("link"));
    ASSERT_TRUE(RunProgram("zip", {"--symlinks", archive, "link"}, TempPath("")));
    const QByteArray linked = ContentOf(archive);

    for (const QByteArray& bytes :
         {QByteArray("no archive"), damaged, linked, zipped("../outside"), zipped("a/../../outside"),
          zipped("..\\outside"), zipped(TempPath("outside"))}) {
        MakeFile("bad.kanvixs", bytes);
        EXPECT_TRUE(ImportTemplates(archive, Folder()).Error().startsWith("Cannot read file bad.kanvixs:\n"));
        EXPECT_EQ(FilesIn(), QStringList());
        EXPECT_FALSE(QFile::exists(TempPath("outside")));
    }
}

} // namespace kanvix::test
