#include "panels/DockFixture.h"
#include "storage/Templates.h"

#include <QSignalSpy>
#include <QThreadPool>

namespace kanvix::test {
namespace {

class TemplateBrowser : public DockFixture
{
protected:
    TemplateBrowser()
    {
        g_TemplateSource = TemplateSource::Documents;
        QObject::connect(&model, &TemplateModel::signal_Paging,
                         [this](bool prev, bool next, const QString& text) {
                             m_paging = (prev ? "<" : "") + text + (next ? ">" : "");
                         });
    }

    static void Put(const QString& path, const QByteArray& content)
    {
        MakeFile(QDir(TempPath("")).relativeFilePath(path), content);
    }

    void Open(const QStringList& names)
    {
        for (const QString& name : names) {
            Put(TemplatePackage(TemplateModel::SourceFolder(), name), name.toUtf8());
            Put(TemplatePreview(TemplateModel::SourceFolder(), name), PngBytes(Qt::red));
        }
        Enter(SideMode::Templates);
    }

    void OpenNumbered(int count)
    {
        QStringList names;
        for (int i = 1; i <= count; ++i)
            names += QString::asprintf("t%02d", i);
        Open(names);
    }

    /// The paging text once the screen has loaded, with a bracket for each way that is open.
    QString Paging() { return AwaitPictures(view) ? m_paging : "timed out"; }

    static QStringList Files() { return QDir(g_DocumentsDir).entryList(QDir::Files); }

    TemplateView& view = content.TemplateBrowser();
    TemplateModel& model = view.Model();

private:
    QString m_paging;
};

} // namespace

TEST_F(TemplateBrowser, PagesAndSearches)
{
    OpenNumbered(45);
    EXPECT_EQ(Paging(), "(1-30) of 45>");
    model.slot_Next();
    model.slot_TemplateChange(TemplateSource::Documents, "ignored");
    Enter(SideMode::Objects);
    Enter(SideMode::Templates);
    EXPECT_EQ(Paging(), "<(31-45) of 45");
    EXPECT_EQ(Titles(view).first(), "t31");
    model.slot_Prev();
    EXPECT_EQ(Titles(view).size(), 30);

    model.slot_Next();
    model.slot_Search("T0");
    EXPECT_EQ(Paging(), "(1-9) of 9");
    model.slot_TemplateChange(TemplateSource::Samples, "");
    EXPECT_EQ(Paging(), "(0-0) of 0");
}

TEST_F(TemplateBrowser, ShowsWhateverPreviewsCanBeRead)
{
    Put(g_DocumentsDir + "a broken.png", "no picture");
    Put(g_DocumentsDir + "huge.png", PngBytes(Qt::blue, {800, 400}));
    Open({"plain"});
    ASSERT_EQ(Paging(), "(1-3) of 3");
    EXPECT_TRUE(PictureAt(view, 0).isNull());
    EXPECT_EQ(PictureAt(view, 1).size(), QSize(200, 100));
    EXPECT_EQ(PictureAt(view, 2).pixelColor(0, 0), QColor(Qt::red));
}

TEST_F(TemplateBrowser, APreviewThatTakesLongArrivesBySignalWhileItsCardStaysBlank)
{
    Put(g_DocumentsDir + "slow.png", RgbPngBytes(Qt::blue, {6000, 6000}));
    Open({"plain"});
    const QImage blank = PictureAt(view, 1);
    const QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return QThreadPool::globalInstance()->activeThreadCount() > 0 && PictureAt(view, 1) == blank;
    }));
    EXPECT_TRUE(model.IsLoading());

    ASSERT_TRUE(AwaitPictures(view));
    EXPECT_EQ(PictureAt(view, 1).size(), QSize(200, 200));
    EXPECT_EQ(PictureAt(view, 1).pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_TRUE(std::ranges::any_of(
        changed, [](const QList<QVariant>& signal) { return signal[0].value<QModelIndex>().row() == 1; }));
}

TEST_F(TemplateBrowser, APreviewDecodedForCardsThatAreGoneIsDropped)
{
    Put(g_DocumentsDir + "b.png", RgbPngBytes(Qt::blue, {6000, 6000}));
    Open({"a-1", "c-2"});
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return PictureAt(view, 0).pixelColor(0, 0) == QColor(Qt::red)
               && QThreadPool::globalInstance()->activeThreadCount() > 0;
    }));
    model.slot_Search("-");
    EXPECT_EQ(Paging(), "(1-2) of 2");
    LoadedPicturesArrive();
    EXPECT_EQ(Titles(view), (QStringList{"a-1", "c-2"}));
    EXPECT_EQ(PictureAt(view, 1).pixelColor(0, 0), QColor(Qt::red));
}

TEST_F(TemplateBrowser, ADoubleClickInsertsAndDoesNothingElse)
{
    g_TemplateSource = TemplateSource::Samples;
    Put(g_SamplesDir + "no package.png", PngBytes(Qt::red));
    Open({"site"});
    const QSignalSpy inserted(&view, &TemplateView::signal_Insert);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, {500, 500});
    ClickRow(view, 1, Qt::RightButton); // Samples cannot be renamed.
    DoubleClickRow(view, 0);
    EXPECT_EQ(inserted.size(), 0);

    DoubleClickRow(view, 1);
    ASSERT_EQ(inserted.size(), 1);
    EXPECT_EQ(inserted[0][0].toString(), g_SamplesDir + "site.kanvix");
    EXPECT_FALSE(view.findChild<QLineEdit*>());
}

TEST_F(TemplateBrowser, DeletingTheLastOfAScreenGoesBackOne)
{
    OpenNumbered(31);
    model.slot_Next();
    view.slot_Remove(); // Nothing is marked.
    ClickRow(view, 0);
    user.Press(QMessageBox::Cancel).Press(QMessageBox::Ok);
    view.slot_Remove();
    EXPECT_EQ(Files().size(), 62);
    view.slot_Remove();
    EXPECT_EQ(user.messages.last(), "Delete template.\nDo you want to delete this template? (t31.kanvix)");
    EXPECT_EQ(Files().size(), 60);
    EXPECT_EQ(Paging(), "(1-30) of 30");
}

TEST_F(TemplateBrowser, ACardTakesItsNewNameOnSuccessOnly)
{
    Open({"Login", "Other"});
    const QStringList before = Files();
    const std::pair<QString, QString> refused[] = {
        {"Other", "Template exists."},
        {"../Login", "File I/O error.\nCannot write file ../Login.kanvix:\n"},
        {QString(300, 'x'), "File I/O error.\nCannot write file xxx"},
        {"Login", ""},
        {"", ""},
    };
    for (const auto& [name, message] : refused) {
        Type(name);
        if (!message.isEmpty())
            user.Press(QMessageBox::Ok);
        ClickRow(view, 0, Qt::RightButton);
        EXPECT_TRUE(user.messages.last().startsWith(message)) << qPrintable(user.messages.last());
        EXPECT_EQ(Titles(view), QStringList({"Login", "Other"}));
        EXPECT_EQ(Files(), before);
    }

    Type("Sign in");
    view.slot_Rename();
    EXPECT_EQ(Titles(view), QStringList({"Sign in", "Other"}));
    EXPECT_EQ(ContentOf(g_DocumentsDir + "Sign in.kanvix"), "Login");
}

TEST_F(TemplateBrowser, ExportsAndImportsAndReportsFailures)
{
    Open({"Login"});
    user.ChooseFile(TempPath("out/backup"));
    view.slot_Export();
    EXPECT_EQ(g_LastDir, TempPath("out"));
    {
        const FileSizeLimit fullDisk(50);
        user.ChooseFile(TempPath("out/backup")).Press(QMessageBox::Ok).Press(QMessageBox::Ok);
        view.slot_Export();
    }
    EXPECT_TRUE(user.messages[0].startsWith("backup.kanvixs already exists."));
    EXPECT_TRUE(user.messages[1].startsWith("File I/O error.\nCannot write file backup.kanvixs:\n"));

    RemoveTemplate(g_DocumentsDir, "Login");
    user.ChooseFile(MakeFile("bad.kanvixs", "no archive")).Press(QMessageBox::Ok);
    view.slot_Import();
    EXPECT_TRUE(user.messages[2].startsWith("File I/O error.\nCannot read file bad.kanvixs:\n"));
    EXPECT_EQ(Titles(view), QStringList());

    user.ChooseFile(TempPath("out/backup.kanvixs"));
    view.slot_Import();
    EXPECT_EQ(Titles(view), QStringList{"Login"});
    EXPECT_FALSE(QApplication::overrideCursor());
}

} // namespace kanvix::test
