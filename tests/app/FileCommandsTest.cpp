#include "app/AppTest.h"
#include "app/RecentFiles.h"
#include "base/Files.h"
#include "base/Zip.h"
#include "widgets/ProgressWindow.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <iostream>

namespace kanvix::test {

class Files : public AppTest
{
protected:
    QStringList Recent() const
    {
        QStringList names;
        for (const QAction* entry : Menus().act_RecentFile) {
            if (entry->isVisible())
                names += QFileInfo(entry->data().toString()).baseName();
        }
        return names;
    }

    /// The package of the pages 1, 2 and 3 with another second page file, or without one.
    static QString WithSecondPage(const std::optional<QByteArray>& page)
    {
        const QString path = MakePackage("damaged", {"1", "2", "3"});
        ZipFiles files;
        {
            ZipReader archive;
            EXPECT_FALSE(archive.Open(path).Failed());
            for (const ZipReader::Entry& entry : archive.Entries())
                EXPECT_FALSE(archive.Read(entry, files[entry.name]).Failed());
        }
        if (page)
            files[PageFileName(1)] = *page;
        else
            files.erase(PageFileName(1));
        EXPECT_FALSE(WriteZip(path, files).Failed());
        return path;
    }

    void Forward(const QString& path)
    {
        const qsizetype shown = user.messages.size();
        window->Files().slot_ReceiveMessage(path);
        ASSERT_TRUE(QTest::qWaitFor([&] { return user.messages.size() > shown; }));
    }
};

TEST_F(Files, SavesQuitsAndFindsItAllAgain)
{
    EXPECT_FALSE(Menus().menu_RecentFiles->isEnabled());
    Add("A");
    user.ChooseFile(TempPath("plans/plan.final"));
    Press("Ctrl+S");
    EXPECT_EQ(window->windowTitle(), "plan.final - Talvenord Kanvix");
    EXPECT_EQ(g_LastDir, TempPath("plans"));
    Add("B");
    user.Press(QMessageBox::Save);
    Press("Ctrl+Q");
    EXPECT_FALSE(window->isVisible());

    Start();
    EXPECT_EQ(window->windowTitle(), "Talvenord Kanvix");
    Menus().act_RecentFile[0]->trigger();
    EXPECT_EQ(Captions(Objects()), "AB");
    EXPECT_FALSE(Menus().act_Undo->isEnabled());
    EXPECT_TRUE(window->close());
}

TEST_F(Files, NoRouteLosesEditsWhenTheSaveFailsOrIsCancelled)
{
    const QString other = MakePackage("other", {"O"});
    UpdateRecentFiles(Menus(), other);
    Add();
    const std::function<void()> routes[] = {
        [&] { Press("Ctrl+Q"); },
        [&] { Press("Ctrl+Shift+W"); },
        [&] { Menus().act_RecentFile[0]->trigger(); },
        [&] { Forward(other); },
    };
    for (const auto& route : routes) {
        user.Press(QMessageBox::Save).Expect<QFileDialog>(&QDialog::reject);
        route();
        user.Press(QMessageBox::Save).ChooseFile(TempPath("full")).Press(QMessageBox::Ok);
        const FileSizeLimit fullDisk(100);
        route();
        EXPECT_TRUE(user.messages.last().contains("Save file error."));
        EXPECT_TRUE(window->isVisible() && Doc().IsModified());
        EXPECT_EQ(Pages(), "[Untitled]");
        EXPECT_EQ(Captions(Objects()), "A");
        EXPECT_EQ(window->windowTitle(), "Talvenord Kanvix");
    }
    EXPECT_EQ(Recent(), QStringList{"other"});
}

TEST_F(Files, CancelKeepsTheDocumentAndOpenThenAppends)
{
    Load({"1", "2"});
    Add();
    user.Press(QMessageBox::Cancel).Press(QMessageBox::Cancel);
    Press("Ctrl+Q, Ctrl+Shift+W");
    user.ChooseFile(MakePackage("other", {"X", "Y"})).Press(QMessageBox::Cancel);
    Press("Ctrl+O");
    EXPECT_EQ(Pages(), "1 X [Y] 2");
    EXPECT_EQ(window->windowTitle(), "loaded - Talvenord Kanvix");
    EXPECT_FALSE(Menus().act_Undo->isEnabled());

    user.ChooseFile(TempPath("other.kanvix")).Press(QMessageBox::Discard);
    Press("Ctrl+O");
    EXPECT_EQ(Pages(), "[X] Y");
    EXPECT_EQ(Doc().ClosedPages().size(), 4u);
    Press("Ctrl+Shift+W");
    EXPECT_EQ(Pages(), "[Untitled]");
    EXPECT_EQ(window->windowTitle(), "Talvenord Kanvix");
}

TEST_F(Files, AForwardedPathWaitsForTheDialog)
{
    user.Expect<QFileDialog>([this](QDialog& dialog) {
        window->Files().slot_ReceiveMessage("");
        window->Files().slot_ReceiveMessage(MakePackage("sent", {"S"}));
        EXPECT_FALSE(QTest::qWaitFor([this] { return Pages() == "[S]"; }, 300));
        dialog.reject();
    });
    Press("Ctrl+O");
    EXPECT_TRUE(QTest::qWaitFor([this] { return Pages() == "[S]"; }));
    EXPECT_EQ(Recent(), QStringList{"sent"});

    // A save or an open in progress lets events through while it reports.
    {
        const ProgressWindow saving(&*window, "Save");
        window->Files().slot_ReceiveMessage(MakePackage("later", {"L"}));
        EXPECT_FALSE(QTest::qWaitFor([this] { return Pages() == "[L]"; }, 300));
    }
    EXPECT_TRUE(QTest::qWaitFor([this] { return Pages() == "[L]"; }));
}

TEST_F(Files, ACaptionBeingTypedIsSavedAndAskedAbout)
{
    Load({"1"});
    Add("A");
    // Chosen from the menu, for the keys of the window's commands are the editor's while it is open.
    Press("Return, Ctrl+A, B");
    Menus().act_Save->trigger();
    MainDoc saved;
    ASSERT_TRUE(OpenPackage(saved, Doc().FilePath(), false).read);
    EXPECT_EQ(Captions(saved.CurrentObjects()), "b");

    user.Press(QMessageBox::Cancel);
    Press("Return, Ctrl+A, C");
    Menus().act_Exit->trigger();
    EXPECT_EQ(Captions(Objects()), "c");
}

TEST_F(Files, AFileThatIsGoneOrDamagedIsReported)
{
    const QString gone = MakePackage("gone", {"G"});
    UpdateRecentFiles(Menus(), gone);
    QFile::remove(gone);
    Load({"1"});
    Add();
    user.Press(QMessageBox::Ok).Press(QMessageBox::Ok);
    Menus().act_RecentFile[0]->trigger();
    Forward(gone);
    user.Press(QMessageBox::Ok);
    window->Files().OpenStartFile(gone);
    window->Files().OpenStartFile({});
    EXPECT_EQ(user.messages, QStringList(3, "File I/O error.\nCannot find file " + gone));
    EXPECT_EQ(Captions(Objects()), "A");

    user.ChooseFile(MakeFile("bad.kanvix", "no archive")).Press(QMessageBox::Save).Press(QMessageBox::Ok);
    Press("Ctrl+O");
    EXPECT_TRUE(user.messages.last().contains("Open file error."));
    EXPECT_EQ(Doc().FilePath(), "");
}

// The archive's reader said "Operation not supported" of these, and would wait for good on a pipe.
TEST_F(Files, APackageThatIsNotAFileIsReportedAsSuch)
{
    const QString folder = TempPath("folder.kanvix");
    const QString pipe = TempPath("pipe.kanvix");
    const QString device = TempPath("zero");
    const QString link = TempPath("device.kanvix");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QStringList paths{folder, pipe};
    if (mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 5)) == 0
        && QFile::link(device, link))
        paths.append(link);
    else
        std::cout << "[  SKIPPED ] a link to a device: it cannot be made here\n";
    for (const QString& path : paths) {
        user.Press(QMessageBox::Ok);
        window->Files().OpenStartFile(path);
        EXPECT_EQ(user.messages.last(), "File I/O error.\n" + path + " is not a file");
    }
    EXPECT_EQ(user.messages.size(), paths.size());
    EXPECT_EQ(Doc().FilePath(), "");
}

TEST_F(Files, APackageThatIsNotReadWholeIsSavedUnderAnotherName)
{
    const QString notOverwritten =
        "\n\nThe file will not be overwritten: save the document under another name.";
    const QByteArray page = [] {
        MainDoc doc;
        doc.CurrentPage().title = "2";
        doc.CurrentObjects() = {CreateObject(KindId::Label, {10, 10}),
                                CreateObject(KindId::Button, {50, 50})};
        QSet<QString> attachments;
        return doc.CurrentPage().Save(doc, attachments);
    }();
    const struct
    {
        const char* damage;
        std::optional<QByteArray> page;
        const char* pages;
    } cases[] = {
        {"truncated", page.left(page.size() / 2), "[1] 2 3"},
        {"not XML", "no XML", "[1] 3"},
        {"nested too deeply", "<kanvix>" + QByteArray("<objects objectID='76'>").repeated(200'000), "[1]  3"},
        {"declaring a document type", "<!DOCTYPE kanvix>" + page, "[1] 3"},
        {"missing", std::nullopt, "[1] 3"},
    };
    for (const auto& [damage, content, pages] : cases) {
        SCOPED_TRACE(damage);
        const QString path = WithSecondPage(content);
        const QByteArray before = ContentOf(path);
        user.ChooseFile(path);
        if (Doc().IsModified())
            user.Press(QMessageBox::Discard);
        user.Press(QMessageBox::Ok);
        Press("Ctrl+O");
        EXPECT_TRUE(user.messages.last().startsWith("File I/O error.\n")) << qPrintable(user.messages.last());
        EXPECT_TRUE(user.messages.last().endsWith(notOverwritten)) << qPrintable(user.messages.last());
        EXPECT_EQ(Pages(), pages);
        EXPECT_EQ(window->windowTitle(), "Talvenord Kanvix");
        EXPECT_EQ(Recent(), QStringList());
        EXPECT_TRUE(Doc().IsModified());

        user.Expect<QFileDialog>(&QDialog::reject);
        Press("Ctrl+S");
        EXPECT_EQ(ContentOf(path), before);
    }

    // Under a name of its own it is a document like any other, which saves in place.
    user.ChooseFile(TempPath("rescued.kanvix"));
    Press("Ctrl+S");
    EXPECT_EQ(window->windowTitle(), "rescued - Talvenord Kanvix");
    EXPECT_EQ(Recent(), QStringList{"rescued"});
    Add("A");
    Press("Ctrl+S");
    MainDoc saved;
    EXPECT_TRUE(OpenPackage(saved, TempPath("rescued.kanvix"), false).Whole());
    EXPECT_EQ(saved.PageCount(), 2);
    EXPECT_EQ(Captions(saved.CurrentObjects()), "A");
}

TEST_F(Files, APackageWhoseOnlyPageIsRefusedIsNotClosedUnasked)
{
    const QString path = MakePackage("only", {"Only"});
    ASSERT_FALSE(
        WriteZip(path, {{"manifest.xml", "<manifest><file/></manifest>"}, {"page0.xml", "no XML"}}).Failed());
    const QByteArray before = ContentOf(path);
    user.ChooseFile(path).Press(QMessageBox::Ok);
    Press("Ctrl+O");
    EXPECT_EQ(Pages(), "[Untitled]");
    EXPECT_EQ(Doc().FilePath(), "");

    // The save that closing offers asks for a name too; cancelled, it keeps the window open.
    user.Press(QMessageBox::Save).Expect<QFileDialog>(&QDialog::reject);
    Press("Ctrl+Q");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(ContentOf(path), before);
}

TEST_F(Files, APackageThatIsNotReadWholeIsInsertedAsBefore)
{
    const QString damaged = WithSecondPage("no XML");
    Load({"A"});
    Add();
    // Cancel at the save question inserts the package; the document stays that of its own file.
    user.ChooseFile(damaged).Press(QMessageBox::Cancel).Press(QMessageBox::Ok);
    Press("Ctrl+O");
    EXPECT_EQ(Pages(), "A 1 [3]");
    EXPECT_TRUE(user.messages.last().startsWith("File I/O error.\n"));
    EXPECT_FALSE(user.messages.last().contains("overwritten"));
    EXPECT_EQ(window->windowTitle(), "loaded - Talvenord Kanvix");
    EXPECT_EQ(Recent(), QStringList{"damaged"});
    Press("Ctrl+S");
    MainDoc saved;
    EXPECT_TRUE(OpenPackage(saved, TempPath("loaded.kanvix"), false).Whole());
    EXPECT_EQ(saved.PageCount(), 3);
}

TEST_F(Files, RecentFilesAreTheTenNewestThatExist)
{
    for (const QChar name : QString("abcdefghijkc"))
        UpdateRecentFiles(Menus(), MakeFile(QString("R&D/%1.kanvix").arg(name), {}));
    EXPECT_EQ(Recent().join(""), "ckjihgfedb");
    Start([] { QFile::remove(TempPath("R&D/j.kanvix")); });
    EXPECT_EQ(Recent().join(""), "ckihgfedb");
    UpdateRecentFiles(Menus(), MakeFile("Q&A.kanvix", {}));
    EXPECT_TRUE(Menus().act_RecentFile[0]->text().endsWith("/Q&&A.kanvix"));
}

TEST_F(Files, PagesTravelAsXml)
{
    Load({"1", "2"});
    Add("A", {3000, 100});
    user.ChooseFile(TempPath("out/b"));
    Press("Ctrl+E");
    EXPECT_EQ(g_LastDir, TempPath("out"));
    MakeFile("out/a.xml", "<other/>");

    Press("Ctrl+S, PgDown");
    user.ChooseFile(R"("a.xml" "b.xml")").Press(QMessageBox::Ok);
    Press("Ctrl+Shift+E");
    EXPECT_TRUE(user.messages.last().contains("The file is not a kanvix file."));
    EXPECT_EQ(Pages(), "1 2 [1]");
    EXPECT_EQ(Captions(Objects()), "A");
    EXPECT_GT(View().width(), 3000);
    EXPECT_TRUE(Doc().IsModified());
}

} // namespace kanvix::test
