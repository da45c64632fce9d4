#include "dialogs/ImageDlg.h"

#include "base/Globals.h"
#include "base/picture/PictureHelper.h"
#include "dialogs/Controls.h"
#include "support/HostileFiles.h"
#include "support/HttpServer.h"
#include "support/Modal.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMovie>
#include <QProgressDialog>
#include <QSpinBox>
#include <QThreadPool>

using namespace std::chrono_literals;

namespace kanvix::test {
namespace {

const QString kClipArtSearch = "/api/search/";
const QString kPhotoSearch = "/data/feed/api/all";

struct WebSearch : testing::Test
{
    explicit WebSearch(std::chrono::milliseconds timeout = HttpImage::kTimeout) : dialog(nullptr, timeout)
    {
        INI::SetValue(settings::kClipArtHost, server.Host());
        INI::SetValue(settings::kPhotoFeedHost, server.Host());
        dialog.show();
        OpenPage(dialog, ImageDlg::SearchPage);
        new QAbstractItemModelTester(&Model(), QAbstractItemModelTester::FailureReportingMode::Fatal,
                                     &dialog);
    }

    HttpImageModel& Model() const { return static_cast<HttpImageModel&>(*PicturesOf(dialog).model()); }

    /// A reply that reads the same for both services. Paths are on the test's server.
    QByteArray Feed(const QStringList& thumbnails) const
    {
        QString xml;
        for (const QString& url : thumbnails) {
            xml += QString("<item><group><content/><thumbnail url='%1'/></group></item>")
                       .arg(url.startsWith('/') ? server.Url(url) : url);
        }
        return ("<feed>" + xml + "</feed>").toUtf8();
    }

    void ServePictures(const QStringList& paths)
    {
        for (const QString& path : paths)
            server.Serve(path, {PngBytes(Qt::red, {400, 200})});
    }

    void Start(WebSource source = WebSource::ClipArt)
    {
        Shown<QComboBox>(dialog).setCurrentIndex(int(source));
        auto& query = Shown<QLineEdit>(dialog);
        query.setText("cat");
        query.setFocus();
        QTest::keyClick(&query, Qt::Key_Return);
    }

    /// The paths of the results, once the search has ended.
    QStringList Results() const
    {
        const QPushButton& button =
            Shown<QPushButton>(dialog, [](auto& b) { return b.minimumWidth() == 80; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return button.text() == "Go"; }, 15000));
        QStringList paths;
        for (int row = 0; row < Model().rowCount(); ++row)
            paths.append(QUrl(Model().Url(row)).path());
        return paths;
    }

    void Choose(const QString& thumbnail, WebSource source = WebSource::ClipArt)
    {
        server.Serve(source == WebSource::ClipArt ? kClipArtSearch : kPhotoSearch, {Feed({thumbnail})});
        ServePictures({thumbnail});
        Start(source);
        ASSERT_EQ(Results(), QStringList{thumbnail});
        ClickRow(PicturesOf(dialog), 0);
    }

    bool AwaitHeld(const QString& path, bool held = true) const
    {
        return QTest::qWaitFor([&] { return server.IsHolding(path) == held; });
    }

    /// Presses OK, which has to fail and leave the dialog as it was, and returns the message.
    QString FailureOfOk()
    {
        ModalUser user;
        user.Press(QMessageBox::Ok);
        ButtonOf(dialog, "OK").click();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.Path(), "");
        return user.messages.value(0).trimmed();
    }

    HttpServer server;
    ImageDlg dialog;
};

struct ImpatientWebSearch : WebSearch
{
    ImpatientWebSearch() : WebSearch(1s) {}
};

} // namespace

TEST(ImageDialog, BrowsingTakesAndPreviewsAFile)
{
    const QString wide = MakeFile("pictures/wide.png", PngBytes(Qt::red, {100, 50}));
    ImageDlg dialog(nullptr);
    ModalUser user;
    user.ChooseFile(wide).Expect<QFileDialog>(&QDialog::reject);
    for (int i = 0; i < 2; ++i) {
        ButtonOf(dialog, "Browse...").click();
        EXPECT_EQ(dialog.Path(), wide);
        EXPECT_EQ(Shown<QLineEdit>(dialog).text(), wide);
        EXPECT_EQ(AwaitedPreviewOf(dialog).size(), QSize(600, 300));
        EXPECT_EQ(g_LastDir, TempPath("pictures"));
    }
}

TEST(ImageDialog, APictureThatCannotBeDecodedIsRefusedWithAMessage)
{
    const struct
    {
        const char* name;
        QByteArray file;
        QSize preview;
    } rows[] = {
        {"144 MB once decoded", RgbPngBytes(Qt::red, {6000, 6000}), {400, 400}},
        {"324 MB once decoded", MonoPngBytes(Qt::red, {9000, 9000}), {0, 0}},
        {"damaged", "no picture", {0, 0}},
        {"a progressive photo whose header claims 20000 x 20000",
         Jpeg(20000, 20000, true, JpegScans::Progressive),
         {0, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = MakeFile("picture.png", row.file);
        ImageDlg dialog(nullptr);
        dialog.show();
        ModalUser user;
        user.ChooseFile(path);
        if (row.preview.isNull())
            user.Press(QMessageBox::Ok).Press(QMessageBox::Ok);
        ButtonOf(dialog, "Browse...").click();
        EXPECT_EQ(AwaitedPreviewOf(dialog).size(), row.preview);
        ButtonOf(dialog, "OK").click();
        EXPECT_EQ(dialog.result(), row.preview.isNull() ? QDialog::Rejected : QDialog::Accepted);
        EXPECT_EQ(dialog.isVisible(), row.preview.isNull());
        EXPECT_EQ(user.messages, row.preview.isNull()
                                     ? QStringList(2, "The picture is damaged or too large.\n")
                                     : QStringList());
    }
}

TEST(ImageDialog, ThePreviewIsDecodedWhileTheDialogAnswersAndOnlyTheLastChoiceShows)
{
    const QString slow = MakeFile("slow.png", RgbPngBytes(Qt::red, {6000, 6000}));
    const QString wide = MakeFile("wide.png", PngBytes(Qt::blue, {100, 50}));
    const auto spinner = [](const QLabel& label) { return label.movie() != nullptr; };
    const struct
    {
        const char* name;
        QStringList files;
        QSize preview;
    } rows[] = {
        {"a picture that takes long", {slow}, {400, 400}},
        {"a quick one chosen while it decodes", {slow, wide}, {600, 300}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ImageDlg dialog(nullptr);
        dialog.show();
        ModalUser user;
        for (const QString& file : row.files) {
            user.ChooseFile(file);
            ButtonOf(dialog, "Browse...").click();
        }
        // Browsing has returned while the picture is being decoded.
        EXPECT_GT(QThreadPool::globalInstance()->activeThreadCount(), 0);
        EXPECT_TRUE(PreviewOf(dialog).isNull());
        EXPECT_TRUE(Shown<QLabel>(dialog, spinner).movie()->state() == QMovie::Running);
        EXPECT_FALSE(ButtonOf(dialog, "OK").isEnabled());
        OpenPage(dialog, ImageDlg::SearchPage);
        EXPECT_TRUE(ButtonOf(dialog, "OK").isEnabled());
        OpenPage(dialog, ImageDlg::FolderPage);

        EXPECT_EQ(AwaitedPreviewOf(dialog).size(), row.preview);
        EXPECT_ANY_THROW(Shown<QLabel>(dialog, spinner));
        ButtonOf(dialog, "OK").click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.Path(), row.files.last());
    }
}

TEST(ImageDialog, APreviewThatEndsAfterTheDialogIsGoneIsDropped)
{
    const QString slow = MakeFile("slow.png", RgbPngBytes(Qt::red, {6000, 6000}));
    ModalUser user;
    user.ChooseFile(slow);
    auto dialog = std::make_unique<ImageDlg>(nullptr);
    dialog->show();
    ButtonOf(*dialog, "Browse...").click();
    ASSERT_GT(QThreadPool::globalInstance()->activeThreadCount(), 0);
    dialog.reset();
    LoadedPicturesArrive();
}

TEST(ImageDialog, OkWithNothingChosenAcceptsAndDesktopRejects)
{
    for (const int page : {ImageDlg::FolderPage, ImageDlg::SearchPage, ImageDlg::DesktopPage}) {
        ImageDlg dialog(nullptr);
        dialog.show();
        OpenPage(dialog, page);
        if (dialog.isVisible())
            ButtonOf(dialog, "OK").click();
        EXPECT_EQ(dialog.result(), page != ImageDlg::DesktopPage);
        EXPECT_EQ(dialog.CurrentPage(), page);
        EXPECT_EQ(dialog.Path(), "");
    }
}

// Moving through the list of sources with the keys only shows them: the screen is taken by a click on its
// entry, or by Enter or OK once it is the current one.
TEST(ImageDialog, TheDesktopIsChosenByAClickOrEnterAndNotByMovingOntoIt)
{
    const std::function<void(ImageDlg&)> choices[] = {
        [](ImageDlg& dialog) { OpenPage(dialog, ImageDlg::DesktopPage); },
        [](ImageDlg&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); },
        [](ImageDlg& dialog) { ButtonOf(dialog, "OK").click(); },
    };
    for (const auto& choose : choices) {
        ImageDlg dialog(nullptr);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        auto& sources = Shown<QListView>(
            dialog, [](const QListView& list) { return list.viewMode() == QListView::ListMode; });
        sources.setFocus();
        QTest::keyClick(&sources, Qt::Key_Down);
        QTest::keyClick(&sources, Qt::Key_Down);
        EXPECT_EQ(dialog.CurrentPage(), ImageDlg::DesktopPage);
        EXPECT_TRUE(dialog.isVisible());
        choose(dialog);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_EQ(dialog.CurrentPage(), ImageDlg::DesktopPage);
    }
}

TEST_F(WebSearch, ThumbnailsKeepTheOrderOfTheReplyAndBadOnesAreSkipped)
{
    const QString local = QUrl::fromLocalFile(MakeFile("local.png", PngBytes(Qt::red))).toString();
    server.Serve(kClipArtSearch,
                 {Feed({"/slow", "/missing", "/text", local, "/redirect", "/cut", "", "/huge", "/fast"})});
    server.Serve("/slow", {.body = PngBytes(Qt::red, {400, 200}), .delivery = HttpReply::Held});
    server.Serve("/text", {"no picture"});
    server.Serve("/redirect", {.status = 302, .location = local});
    server.Serve("/cut", {.body = PngBytes(Qt::red), .delivery = HttpReply::CutShort});
    // A picture whose file goes on past its end.
    server.Serve("/huge",
                 {.body = PngBytes(Qt::red) + QByteArray(HttpImage::kMaxThumbnailBytes, 0), .sized = false});
    ServePictures({"/fast"});
    Start();
    ASSERT_TRUE(AwaitHeld("/slow"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests.contains("/fast"); }));
    QTest::qWait(50);
    EXPECT_EQ(Model().rowCount(), 0);

    server.Release("/slow");
    EXPECT_EQ(Results(), (QStringList{"/slow", "/fast"}));
    EXPECT_EQ(Model().index(0).data(Qt::DecorationRole).value<QIcon>().availableSizes(),
              QList{QSize(100, 50)});
}

TEST_F(WebSearch, ThumbnailsOfFewColoursKeepThem)
{
    const QColor orange(255, 165, 0);
    server.Serve(kClipArtSearch, {Feed({"/mono.png"})});
    server.Serve("/mono.png", {MonoPngBytes(orange, {300, 200})});
    Start();
    ASSERT_EQ(Results(), QStringList{"/mono.png"});
    const QIcon thumbnail = Model().index(0).data(Qt::DecorationRole).value<QIcon>();
    EXPECT_EQ(thumbnail.pixmap(QSize(100, 67)).toImage().pixelColor(5, 5), orange);
}

TEST_F(WebSearch, ALongReplyIsFetchedToItsEnd)
{
    QStringList paths;
    for (int i = 0; i < 70; ++i)
        paths.append(QString("/%1").arg(i));
    ServePictures(paths);
    server.Serve(kClipArtSearch, {Feed(paths)});
    Start();
    EXPECT_EQ(Results(), paths);
}

TEST_F(WebSearch, StopAbandonsWhatIsPendingAndKeepsWhatIsShown)
{
    ButtonOf(dialog, "Go").click(); // An empty query starts nothing.
    server.Serve(kClipArtSearch, {Feed({"/shown", "/late"})});
    server.Serve("/late", {.body = PngBytes(Qt::red), .delivery = HttpReply::Held});
    ServePictures({"/shown", "/next"});
    Start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Model().rowCount() == 1 && server.IsHolding("/late"); }));
    ButtonOf(dialog, "Stop").click();
    EXPECT_TRUE(AwaitHeld("/late", false));
    EXPECT_EQ(Results(), QStringList{"/shown"});

    server.Serve(kClipArtSearch, {.body = Feed({"/shown"}), .delivery = HttpReply::Held});
    Start();
    ASSERT_TRUE(AwaitHeld(kClipArtSearch));
    ButtonOf(dialog, "Stop").click();
    server.Serve(kPhotoSearch, {Feed({"/next"})});
    Start(WebSource::PhotoFeed);
    server.Release(kClipArtSearch);
    EXPECT_EQ(Results(), QStringList{"/next"});
}

TEST_F(WebSearch, AFailedSearchKeepsTheRowsAndTheirSource)
{
    Choose("/s72/a/s72/b.JPG", WebSource::PhotoFeed);
    Start(WebSource::ClipArt);
    EXPECT_EQ(Results().size(), 1);
    INI::SetValue(settings::kClipArtHost, "127.0.0.1:1");
    Start(WebSource::ClipArt);
    EXPECT_EQ(Results().size(), 1);

    ServePictures({"/a/b.JPG"});
    ButtonOf(dialog, "OK").click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Path(), g_UnzipDir + "picasa.jpg");
    EXPECT_EQ(QImage(dialog.Path(), "JPG").size(), QSize(400, 200));
}

TEST_F(WebSearch, AReplyThatIsNotXmlEmptiesTheList)
{
    Choose("/a");
    server.Serve(kClipArtSearch, {"{}"});
    Start();
    EXPECT_EQ(Results(), QStringList());
}

TEST_F(WebSearch, ClipArtIsFetchedAtTheChosenSize)
{
    Choose("/90px/svg_to_png/a.png");
    ButtonOf(dialog, "...").click();
    EXPECT_EQ(Shown<QSpinBox>(dialog).value(), 800);
    Shown<QSpinBox>(dialog).setValue(256);
    QApplication::activePopupWidget()->close();
    Shown<QComboBox>(dialog).setCurrentIndex(int(WebSource::PhotoFeed));
    EXPECT_ANY_THROW(ButtonOf(dialog, "..."));

    server.Serve("/256px/svg_to_png/a.png", {PngBytes(Qt::blue)});
    ButtonOf(dialog, "OK").click();
    EXPECT_EQ(dialog.Path(), g_UnzipDir + "openclipart.png");
    EXPECT_EQ(QImage(dialog.Path()).pixelColor(0, 0), QColor(Qt::blue));
}

TEST_F(WebSearch, AFailedDownloadIsReportedAndLeavesTheDialogOpen)
{
    Choose("/a.png");
    server.Serve("/a.png", {.status = 503});
    EXPECT_EQ(FailureOfOk(), "Download failed: HTTP status 503.");
    server.Serve("/a.png", {"no picture"});
    EXPECT_TRUE(FailureOfOk().startsWith("Download failed: "));
    server.Serve("/a.png", {MonoPngBytes(Qt::black, {9000, 9000})});
    EXPECT_EQ(FailureOfOk(), "Download failed: The picture is damaged or too large.");
    ServePictures({"/a.png"});
    QDir(g_UnzipDir).removeRecursively();
    EXPECT_TRUE(FailureOfOk().contains("Cannot write file openclipart.png:\n"));
}

// A cancel ends the wait for a downloaded picture's decode too, which would otherwise last the helper's
// whole budget.
TEST_F(WebSearch, ACancelDuringTheDecodeEndsItAtOnce)
{
    Choose("/a.png");
    // Rendered at its natural size, far past the budget.
    server.Serve("/a.png",
                 {Gzipped(Repeated({}, "<svg xmlns='http://www.w3.org/2000/svg' width='600' height='600'>",
                                   "<rect width='600' height='600' fill='red' fill-opacity='0.5'/>", 99'990,
                                   "</svg>"))});
    QElapsedTimer cancelled;
    QTimer::singleShot(0, &dialog, [&] {
        const auto& progress = Shown<QProgressDialog>(dialog);
        // Received: the decode has begun.
        EXPECT_TRUE(QTest::qWaitFor([&] { return progress.value() == 2; }, kHangMs));
        cancelled.start();
        ButtonOf(progress, "Cancel").click();
    });
    ButtonOf(dialog, "OK").click();
    EXPECT_LT(cancelled.elapsed(), PictureHelpers::BudgetMilliseconds() / 4);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.Path(), "");
}

TEST_F(WebSearch, ACancelledDownloadLeavesTheDialogOpen)
{
    Choose("/a.png");
    server.Serve("/a.png", {.body = PngBytes(Qt::red), .delivery = HttpReply::HeldHalfway});
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_TRUE(AwaitHeld("/a.png"));
        ButtonOf(Shown<QProgressDialog>(dialog), "Cancel").click();
    });
    ButtonOf(dialog, "OK").click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.Path(), "");
    EXPECT_TRUE(AwaitHeld("/a.png", false));
}

TEST_F(ImpatientWebSearch, ASilentServerIsGivenUp)
{
    server.Serve(kClipArtSearch, {Feed({"/silent", "/a.png"})});
    server.Serve("/silent", {.delivery = HttpReply::Held});
    ServePictures({"/a.png"});
    Start();
    ASSERT_EQ(Results(), QStringList{"/a.png"});

    ClickRow(PicturesOf(dialog), 0);
    server.Serve("/a.png", {.body = PngBytes(Qt::red), .delivery = HttpReply::HeldHalfway});
    EXPECT_EQ(FailureOfOk(), "Download failed: The server does not answer.");
}

// A body that trickles would keep the time-out of silence from ever coming.
TEST_F(ImpatientWebSearch, RepliesPastTheirBoundsAreGivenUp)
{
    Choose("/a.png");
    const HttpReply tooLarge = {.body = QByteArray(HttpImage::kMaxPageBytes + 1, ' '), .sized = false};
    const std::pair<HttpReply, QString> searches[] = {
        {tooLarge, "Download failed: The answer is larger than 8 MiB."},
        {{.body = Feed({"/b"}), .delivery = HttpReply::Trickle},
         "Download failed: The answer takes longer than 3 seconds."},
    };
    for (const auto& [search, message] : searches) {
        ModalUser user;
        user.Press(QMessageBox::Ok);
        server.Serve(kClipArtSearch, search);
        Start();
        EXPECT_EQ(Results(), QStringList{"/a.png"});
        EXPECT_TRUE(QTest::qWaitFor([&] { return !user.messages.isEmpty(); }));
        EXPECT_EQ(user.messages.value(0).trimmed(), message);
    }
    server.Serve("/a.png", {.body = PngBytes(Qt::red), .delivery = HttpReply::Trickle});
    EXPECT_EQ(FailureOfOk(), "Download failed: The answer takes longer than 3 seconds.");
}

// Qt reads on while the window is busy, and would inflate a compressed body whole on the window's thread.
TEST_F(WebSearch, FastAndCompressedRepliesAreHeldToTheirBounds)
{
    Choose("/a.png");
    const std::pair<HttpReply, QString> kinds[] = {
        {{.body = QByteArray(1 << 20, 'x'), .delivery = HttpReply::Flood}, "The answer is larger than %1"},
        {{.body = OrdinaryGzip(4 << 20), .delivery = HttpReply::Flood, .coding = "gzip"},
         "The answer comes compressed, which was not asked for"},
    };
    for (const auto& [reply, fault] : kinds) {
        {
            const CostWatch watch;
            ModalUser user;
            user.Press(QMessageBox::Ok);
            server.Serve(kClipArtSearch, reply);
            Start();
            EXPECT_EQ(Results(), QStringList{"/a.png"});
            EXPECT_TRUE(QTest::qWaitFor([&] { return !user.messages.isEmpty(); }));
            EXPECT_EQ(user.messages.value(0).trimmed(), "Download failed: " + fault.arg("8 MiB") + ".");
            server.ExpectHeldTo(kClipArtSearch, HttpImage::kMaxPageBytes, HttpImage::kMaxPageBytes, watch);
        }
        {
            const CostWatch watch;
            server.Serve(kClipArtSearch, {Feed({"/flood", "/a.png"})});
            server.Serve("/flood", reply);
            Start();
            EXPECT_EQ(Results(), QStringList{"/a.png"});
            server.ExpectHeldTo("/flood", HttpImage::kMaxThumbnailBytes, HttpImage::kMaxThumbnailBytes,
                                watch);
        }
        {
            ClickRow(PicturesOf(dialog), 0);
            const CostWatch watch;
            server.Serve("/a.png", reply);
            EXPECT_EQ(FailureOfOk(), "Download failed: " + fault.arg("128 MiB") + ".");
            server.ExpectHeldTo("/a.png", HttpImage::kMaxPictureBytes, HttpImage::kMaxPictureBytes, watch);
            ServePictures({"/a.png"});
        }
    }
    EXPECT_TRUE(server.heads.last().contains("\r\nAccept-Encoding: identity\r\n"));
}

} // namespace kanvix::test
