#include "base/Files.h"

#include "base/Folders.h"
#include "base/Globals.h"
#include "support/Support.h"

namespace kanvix::test {

TEST(Files, AFailedWriteLeavesTheOldFileAndNothingElse)
{
    const QString path = MakeFile("folder/a.txt", "old");
    for (const int size : {100, 100'000}) { // Within Qt's write buffer, and beyond it.
        const FileSizeLimit limit(50);
        EXPECT_TRUE(WriteFile(path, QByteArray(size, 'x')).Error().startsWith("Cannot write file a.txt:\n"));
        // As Qt's PDF engine writes: in pieces, whatever each write returns.
        const Status made = WriteFileAsMade(path, [&](QIODevice& device) {
            for (int piece = 0; piece < size / 10; ++piece)
                device.write("xxxxxxxxxx");
            return true;
        });
        EXPECT_TRUE(made.Error().startsWith("Cannot write file a.txt:\n"));
    }
    EXPECT_EQ(ContentOf(path), "old");
    EXPECT_EQ(QDir(TempPath("folder")).entryList(QDir::Files | QDir::Hidden), QStringList{"a.txt"});
}

TEST(Files, AFailedScratchWriteLeavesNoFile)
{
    const QString path = TempPath("scratch.png");
    for (const int size : {100, 100'000}) {
        const FileSizeLimit limit(50);
        EXPECT_TRUE(WriteScratchFile(path, QByteArray(size, 'x'))
                        .Error()
                        .startsWith("Cannot write file scratch.png:\n"));
        EXPECT_FALSE(QFileInfo::exists(path));
    }
    ASSERT_TRUE(WriteScratchFile(path, "new"));
    EXPECT_EQ(ContentOf(path), "new");
}

TEST(Files, NamesThatCannotNameAFileHereAreNotPlain)
{
    const QString tooLong = "its name is longer than the 255 bytes that a file name may have";
    const QString control = "its name holds control characters";
    const struct
    {
        QString name;
        bool plain;
        QString fault;
    } cases[] = {
        {"a.png", true, ""},
        {QString(255, 'x'), true, ""},
        {QString(256, 'x'), false, tooLong},
        {QString(127, u'\u00e9') + "x", true, ""},
        {QString(128, u'\u00e9'), false, tooLong}, // Two bytes each.
        {"a\tb", false, control},
        {"a\u007fb", false, control},
        {"a\u0085b", false, control},
        {"", false, ""},
        {"..", false, ""},
        {"a/b", false, ""},
        {"a\\b", false, ""},
    };
    for (const auto& [name, plain, fault] : cases) {
        EXPECT_EQ(IsPlainFileName(name), plain) << qPrintable(name);
        EXPECT_EQ(FileNameFault(name), fault) << qPrintable(name);
    }
}

TEST(Files, RemovingAFolderDoesNotFollowLinks)
{
    const QString precious = MakeFile("outside/precious", "x");
    QFile::setPermissions(MakeFile("doomed/deep/.hidden", "x"), QFile::ReadOwner);
    QFile::link(TempPath("outside"), TempPath("doomed/link"));
    QFile::link(TempPath("outside"), TempPath("alias"));

    EXPECT_TRUE(RemoveDirRecursive(TempPath("doomed") + '/'));
    EXPECT_TRUE(RemoveDirRecursive(TempPath("alias") + '/'));
    EXPECT_FALSE(QFileInfo::exists(TempPath("doomed")));
    EXPECT_TRUE(QFileInfo::exists(precious));
    EXPECT_FALSE(RemoveDirRecursive(TempPath("doomed")));
    EXPECT_FALSE(RemoveDirRecursive({}));
}

// A user whom permissions bind, since root passes them: Qt's own removal changed the mode of the file behind
// a link in a read-only folder.
TEST(Files, RemovingAFolderChangesNothingOutsideIt)
{
    const struct
    {
        const char* entry;
        const char* linksTo;
    } cases[] = {
        {"ro/file", "outside/file"}, {"ro/folder", "outside/folder"}, {"ro/deep/file", "outside/file"},
        {"file", "outside/file"},    {"ro/dangling", "outside/none"},
    };
    for (const auto& [entry, linksTo] : cases) {
        const std::optional<QString> outcome = AsOrdinaryUser([&](const QString& folder) {
            const QString file = folder + "/outside/file";
            QDir(folder).mkpath("outside/folder");
            QDir(folder).mkpath("doomed/ro/deep");
            if (!WriteFile(file, "kept"))
                return QString("cannot write the file outside");
            QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
            QFile::setPermissions(folder + "/outside/folder", QFile::ReadOwner | QFile::ExeOwner);
            QFile::link(folder + '/' + linksTo, folder + "/doomed/" + entry);
            for (const char* readOnly : {"/doomed/ro/deep", "/doomed/ro"})
                QFile::setPermissions(folder + readOnly, QFile::ReadOwner | QFile::ExeOwner);

            const bool removed = RemoveDirRecursive(folder + "/doomed");
            return QString("%1 %2 %3 %4")
                .arg(removed && !QFileInfo::exists(folder + "/doomed") ? "removed" : "kept")
                .arg(int(QFile::permissions(file)), 0, 16)
                .arg(int(QFile::permissions(folder + "/outside/folder")), 0, 16)
                .arg(QString::fromUtf8(ContentOf(file)));
        });
        if (!outcome)
            GTEST_SKIP() << "There is no user \"nobody\" to run the removal as.";
        EXPECT_EQ(*outcome, "removed 4444 5500 kept") << entry;
    }
}

TEST(WorkFolder, IsMadeInTheDataFolderAndNotThroughALinkThatStandsForIt)
{
    const QString elsewhere = MakeFile("elsewhere/keep.txt", "mine");
    const QString temp = g_DataDir + "/temp";
    ASSERT_TRUE(QDir(temp).removeRecursively());
    ASSERT_TRUE(QFile::link(QFileInfo(elsewhere).path(), temp));
    InitFolders(g_DataDir);
    EXPECT_TRUE(QFileInfo(temp).isDir() && !QFileInfo(temp).isSymLink());
    EXPECT_TRUE(
        QFileInfo(g_UnzipDir).canonicalFilePath().startsWith(QFileInfo(g_DataDir).canonicalFilePath()));
    RemoveWorkFolders();
    EXPECT_FALSE(QFileInfo::exists(temp));
    EXPECT_EQ(QDir(QFileInfo(elsewhere).path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{"keep.txt"});
}

TEST(WorkFolder, PicturesAreSharedOnlyWhenTheirContentIsEqual)
{
    const struct
    {
        const char* name;
        const char* content;
        const char* stored;
    } steps[] = {
        {"a.tar.png", "one", "a.tar.png"}, {"a.tar.png", "two", "a(1).tar.png"},
        {"a.tar.png", "one", "a.tar.png"}, {"a.tar.png", "six", "a(2).tar.png"},
        {"Unzip", "one", "Unzip(1)"},      {"page0.xml", "one", "page0(1).xml"},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(*StoreInWorkFolder(step.name, step.content), g_WorkDir + step.stored);
        EXPECT_EQ(ContentOf(g_WorkDir + step.stored), step.content);
    }
}

TEST(WorkFolder, APictureOfTheUnzipFolderIsMovedWhileItsNameIsFree)
{
    const QString kept = TempPath("kept/b.png");
    const struct
    {
        QString source;
        QString name;
        const char* stored;
        bool moved;
    } steps[] = {
        {g_UnzipDir + "a.png", "a.png", "a.png", true},
        {g_UnzipDir + "a.png", "a.png", "a(1).png", false},
        {g_UnzipDir + "page3.xml", "page3.xml", "page3(1).xml", false},
        {kept, "b.png", "b.png", false},
    };
    for (const auto& step : steps) {
        const QByteArray content = step.stored;
        ASSERT_TRUE(WriteFile(step.source, content));
        EXPECT_EQ(*BringIntoWorkFolder(step.source, step.name), g_WorkDir + step.stored);
        EXPECT_EQ(ContentOf(g_WorkDir + step.stored), content);
        EXPECT_EQ(QFileInfo::exists(step.source), !step.moved) << step.stored;
    }
    EXPECT_FALSE(BringIntoWorkFolder(g_UnzipDir + "missing.png", "missing.png"));
}

TEST(WorkFolder, AChosenPictureIsNamedByItsDigestAndReadableByItsOwner)
{
    const QString source = MakeFile("photo.v2.png", "abc");
    QFile::setPermissions(source, QFile::ReadOwner);
    const QString copy = *CopyIntoWorkFolder(source);
    EXPECT_EQ(copy, g_WorkDir + "900150983cd24fb0d6963f7d28e17f72.v2.png");
    EXPECT_TRUE(QFile::permissions(copy).testFlags(QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_FALSE(CopyIntoWorkFolder(TempPath("missing.png")));
}

} // namespace kanvix::test
