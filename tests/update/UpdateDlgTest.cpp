#include "update/UpdateDlg.h"

#include "base/Files.h"
#include "base/Globals.h"
#include "support/Buttons.h"
#include "support/HttpServer.h"
#include "support/Modal.h"
#include "support/OpenedUrls.h"
#include "support/Support.h"
#include "update/Detail.h"
#include "update/Installer.h"

#include <QLabel>
#include <QProcess>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QSslKey>
#include <QTest>
#include <QTextBrowser>

namespace kanvix {
namespace {

using test::Click;
using test::HttpReply;

const QString kVersionPath = "/windows/kanvixupdate117.xml";
const QString kInstallerPath = "/windows/setup.exe";
const QByteArray kInstaller = QByteArray("installer ").repeated(20'000);
const QByteArray kDigest = QCryptographicHash::hash(kInstaller, QCryptographicHash::Sha256).toHex().toUpper();
const QByteArray kOffer = "<mainDoc version='9.1' filename='setup.exe' sha256='" + kDigest
                          + "'><title>&lt;b&gt;News</title></mainDoc>";
constexpr int kShortTimeoutMs = 300;

// A new certificate for this computer, which nobody has vouched for.
QSslConfiguration SelfSignedIdentity()
{
    QProcess openssl;
    openssl.startCommand(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout - "
        "-subj /CN=Kanvix -addext subjectAltName=IP:127.0.0.1");
    EXPECT_TRUE(openssl.waitForFinished() && openssl.exitCode() == 0)
        << openssl.readAllStandardError().toStdString();
    const QByteArray pem = openssl.readAllStandardOutput();
    QSslConfiguration identity;
    identity.setLocalCertificate(QSslCertificate(pem));
    identity.setPrivateKey(QSslKey(pem, QSsl::Ec));
    identity.setPeerVerifyMode(QSslSocket::VerifyNone);
    return identity;
}

class Update : public testing::Test
{
protected:
    void Check(const HttpReply& versionFile = {kOffer})
    {
        server.Serve(kVersionPath, versionFile);
        dialog.emplace(nullptr, site);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitFor([this] { return Toggle()->isVisible(); }));
    }

    void Download(const HttpReply& installer)
    {
        server.Serve(kInstallerPath, installer);
        Click(*dialog, "Download");
        ASSERT_TRUE(QTest::qWaitFor([this] { return Offers("Download") || Offers("Apply"); }));
        EXPECT_FALSE(Progress()->isVisible());
    }

    void DownloadHalf()
    {
        server.Serve(kInstallerPath, {.body = kInstaller, .delivery = HttpReply::HeldHalfway});
        Click(*dialog, "Download");
        ASSERT_TRUE(QTest::qWaitFor([this] { return server.IsHolding(kInstallerPath); }));
        EXPECT_TRUE(Progress()->isVisible());
        EXPECT_FALSE(Offers("Download"));
    }

    void ExpectNothingToStart()
    {
        EXPECT_EQ(QDir(g_DataDir).entryList({"KanvixUpdate*"}, QDir::Files), QStringList());
        RunUpdater();
        EXPECT_EQ(opened.urls, QStringList());
    }

    bool Offers(const QString& action) const
    {
        const QAbstractButton* button = test::FindButton(*dialog, action);
        return button && button->isEnabled();
    }

    QString StatusText() const
    {
        return dialog->findChildren<QLabel*>(Qt::FindDirectChildrenOnly).last()->text();
    }
    QString Details() const { return dialog->findChild<QTextBrowser*>()->toPlainText(); }
    Detail* Toggle() const { return dialog->findChild<Detail*>(); }
    QProgressDialog* Progress() const { return dialog->findChild<QProgressDialog*>(); }

    test::HttpServer server;
    test::OpenedUrls opened;
    UpdateSite site{server.Url()};
    std::optional<UpdateDlg> dialog;
};

} // namespace

TEST_F(Update, DownloadsChecksAndHandsOverTheInstaller)
{
    Check();
    EXPECT_EQ(StatusText(), "A new version(9.1) is available.");
    EXPECT_EQ(Details(), "<b>News\n\n");

    DownloadHalf();
    EXPECT_FALSE(QFile::exists(InstallerPath()));
    server.Release(kInstallerPath);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Offers("Apply"); }));
    EXPECT_EQ(StatusText(), "Download finish.");
    EXPECT_EQ(Details(), "Press [Apply] button to apply update.");
    Click(*dialog, "Apply");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    dialog.reset();

    EXPECT_TRUE(test::ContentOf(InstallerPath()) == kInstaller);
    RunUpdater();
    EXPECT_EQ(std::exchange(opened.urls, {}), QStringList{"file://" + g_DataDir + "/KanvixUpdate.exe"});
    RemoveOldUpdater();
    ExpectNothingToStart();
}

TEST_F(Update, AnswersWithoutANewVersionOfferNothing)
{
    const QString failed = "Check for available updates failed.|Error code:\n";
    const std::pair<HttpReply, QString> cases[] = {
        {{"<mainDoc version='1.1.10'><item>old</item></mainDoc>"},
         "No new version available.|There is no new version available at this time!\n"},
        {{"not XML"}, failed + "Get null version from web!\n"},
        {{"<mainDoc><item>notes</item></mainDoc>"}, failed + "Get null version from web!\n"},
        {{kOffer, 500}, failed + "Network disconnection!\n"},
        {{kOffer, 302, "/moved"}, failed + "Network disconnection!\n"},
    };
    server.Serve("/moved", {kOffer});
    for (const auto& [reply, texts] : cases) {
        Check(reply);
        EXPECT_EQ(StatusText() + '|' + Details(), texts);
        EXPECT_FALSE(Offers("Download"));
    }
}

TEST_F(Update, ASilentAbsentOrInsecureSiteIsAFailure)
{
    const QString absent = test::HttpServer().Url();
    const QString insecure =
        "file://" + QFileInfo(test::MakeFile("site" + kVersionPath, kOffer)).path() + "/..";
    for (const QString& address : {server.Url(), absent, insecure}) {
        site = {address, kShortTimeoutMs};
        Check({.delivery = HttpReply::Held});
        EXPECT_EQ(Details(), "Error code:\nNetwork disconnection!\n");
    }
}

TEST_F(Update, WithoutAFileNameOrADigestOnlyTheWebPageIsOffered)
{
    for (const QByteArray attribute : {"filename='setup.exe'", "sha256='00'"}) {
        Check({"<mainDoc version='9' " + attribute + "/>"});
        Click(*dialog, "Web");
        EXPECT_EQ(std::exchange(opened.urls, {}), QStringList{server.Url("/kanvix_windows.html")});
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
    }
}

TEST_F(Update, FailedDownloadsLeaveNothingAndCanBeTriedAgain)
{
    const std::pair<HttpReply, QString> cases[] = {
        {{kInstaller, 404}, "server replied"},
        {{.body = kInstaller, .delivery = HttpReply::CutShort}, "closed"},
        {{kInstaller + "tampered"}, "checksum"},
        {{{}, 302, "http://elsewhere.invalid/setup.exe"}, "not a secure address"},
        {{{}, 302, "file:///etc/passwd"}, "not a secure address"},
    };
    test::ModalUser nobodyIsAsked;
    Check();
    for (const auto& [reply, reason] : cases) {
        ASSERT_TRUE(WriteFile(InstallerPath(), "older"));
        Download(reply);
        EXPECT_TRUE(StatusText().startsWith("Download failed: ") && StatusText().contains(reason))
            << qPrintable(StatusText());
        ExpectNothingToStart();
    }
    Download({kInstaller});
    EXPECT_TRUE(Offers("Apply"));
}

TEST_F(Update, RepliesPastTheirBoundsEndTheCheckOrTheDownloadAndKeepNothing)
{
    using namespace std::chrono_literals;
    const QByteArray large = kOffer + QByteArray(5000, ' ');
    const QString tooLarge = "The answer is larger than 4 KiB";
    const QString tooLong = "The answer takes longer than 2 seconds";
    site.versionFile = site.installer = {4096, 2s};
    const std::pair<HttpReply, QString> checks[] = {
        {{large}, tooLarge},
        {{.body = large, .sized = false}, tooLarge},
        {{.body = kOffer, .delivery = HttpReply::Trickle}, tooLong},
    };
    for (const auto& [reply, fault] : checks) {
        Check(reply);
        EXPECT_EQ(StatusText() + '|' + Details(),
                  "Check for available updates failed.|Error code:\n" + fault + "!\n");
        EXPECT_FALSE(Offers("Download"));
    }

    site.installer.maxBytes = kInstaller.size() - 1;
    const std::pair<HttpReply, QString> downloads[] = {
        {{kInstaller}, "The answer is larger than 195 KiB"},
        {{.body = kInstaller, .sized = false}, "The answer is larger than 195 KiB"},
        {{.body = kOffer, .delivery = HttpReply::Trickle}, tooLong},
    };
    for (const auto& [reply, fault] : downloads) {
        Check();
        Download(reply);
        EXPECT_EQ(StatusText(), "Download failed: " + fault + ".");
        ExpectNothingToStart();
    }
}

// Qt reads on while the window is busy, and would inflate a compressed body whole on the window's thread.
TEST_F(Update, FastAndCompressedRepliesAreHeldToTheirBounds)
{
    site.installer.maxBytes = qint64(32) << 20;
    const std::pair<HttpReply, QString> kinds[] = {
        {{.body = kOffer, .delivery = HttpReply::Flood}, "The answer is larger than %1"},
        {{.body = test::OrdinaryGzip(4 << 20), .delivery = HttpReply::Flood, .coding = "gzip"},
         "The answer comes compressed, which was not asked for"},
    };
    for (const auto& [reply, fault] : kinds) {
        {
            const test::CostWatch watch;
            Check(reply);
            EXPECT_EQ(StatusText() + '|' + Details(),
                      "Check for available updates failed.|Error code:\n" + fault.arg("64 KiB") + "!\n");
            server.ExpectHeldTo(kVersionPath, site.versionFile.maxBytes, site.versionFile.maxBytes, watch);
        }
        {
            Check();
            const test::CostWatch watch;
            Download(reply);
            EXPECT_EQ(StatusText(), "Download failed: " + fault.arg("32 MiB") + ".");
            // The installer goes to the disk as it comes, and takes no memory of its size.
            server.ExpectHeldTo(kInstallerPath, site.installer.maxBytes, 0, watch);
            ExpectNothingToStart();
        }
    }
    EXPECT_TRUE(server.heads.last().contains("\r\nAccept-Encoding: identity\r\n"));
}

TEST_F(Update, OnlyATrustedCertificateIsAccepted)
{
    ASSERT_TRUE(QSslSocket::supportsSsl());
    const QSslConfiguration identity = SelfSignedIdentity();
    test::HttpServer secure(identity);
    secure.Serve(kVersionPath, {kOffer});
    secure.Serve(kInstallerPath, {kInstaller});

    test::ModalUser user;
    user.Press(QMessageBox::Yes);
    Check();
    Download({{}, 302, secure.Url(kInstallerPath)});
    EXPECT_TRUE(StatusText().startsWith("Download failed: SSL handshake failed")) << qPrintable(StatusText());
    ExpectNothingToStart();

    site.address = secure.Url();
    Check();
    EXPECT_EQ(StatusText(), "Check for available updates failed.");
    EXPECT_EQ(secure.requests, QStringList());

    // Nothing but the trust was missing.
    QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
    const auto restore =
        qScopeGuard([former = trusting] { QSslConfiguration::setDefaultConfiguration(former); });
    trusting.setCaCertificates({identity.localCertificate()});
    QSslConfiguration::setDefaultConfiguration(trusting);
    Check();
    Click(*dialog, "Download");
    ASSERT_TRUE(QTest::qWaitFor([this] { return Offers("Apply"); }));
    EXPECT_TRUE(test::ContentOf(InstallerPath()) == kInstaller);
}

TEST_F(Update, AStalledDownloadEnds)
{
    server.Serve(kInstallerPath, {.body = kInstaller, .delivery = HttpReply::HeldHalfway});
    InstallerDownload download({server.Url(), kShortTimeoutMs});
    QString error;
    QObject::connect(&download, &InstallerDownload::signal_Finished,
                     [&](const Status& end) { error = end.Error(); });
    download.StartRequest(QUrl(server.Url(kInstallerPath)), kDigest);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !download.IsRunning(); }));
    EXPECT_EQ(error, "Download failed: The server does not answer.");
    ExpectNothingToStart();
}

TEST_F(Update, AFileThatCannotBeWrittenIsReported)
{
    const QString message = "Unable to save the file KanvixUpdate.exe: ";
    Check();
    QDir().mkdir(InstallerPath());
    Download({kInstaller});
    EXPECT_TRUE(StatusText().startsWith(message));
    EXPECT_EQ(server.requests, QStringList{kVersionPath});
    QDir().rmdir(InstallerPath());

    for (const qint64 room : {qsizetype(100), kInstaller.size() - 1}) {
        const test::FileSizeLimit fullDisk(room);
        Download({kInstaller});
        EXPECT_TRUE(StatusText().startsWith(message));
        ExpectNothingToStart();
    }
}

TEST_F(Update, CancellingOrClosingAbandonsTheDownload)
{
    const auto abandoned = [this] { return !server.IsHolding(kInstallerPath); };
    Check();
    DownloadHalf();
    EXPECT_TRUE(QTest::qWaitFor([this] { return Progress()->value() > 0; }));
    EXPECT_LE(Progress()->value(), Progress()->maximum() / 2);
    Click(*Progress(), "Cancel");
    EXPECT_EQ(StatusText(), "Download canceled.");
    EXPECT_TRUE(QTest::qWaitFor(abandoned));
    ExpectNothingToStart();

    DownloadHalf();
    dialog->close();
    EXPECT_FALSE(Progress()->isVisible());
    EXPECT_TRUE(QTest::qWaitFor(abandoned));
    ExpectNothingToStart();
}

TEST_F(Update, RedirectsAreAskedHopByHop)
{
    server.Serve("/mirror/a", {"moved again", 301, "b"});
    server.Serve("/mirror/b", {kInstaller});
    test::ModalUser user;
    user.Press(QMessageBox::Yes).Press(QMessageBox::Yes);
    Check();
    Download({"moved", 302, "../mirror/a"});
    EXPECT_EQ(user.messages, (QStringList{"Update\nRedirect to " + server.Url("/mirror/a ?"),
                                          "Update\nRedirect to " + server.Url("/mirror/b ?")}));
    EXPECT_TRUE(test::ContentOf(InstallerPath()) == kInstaller);
}

TEST_F(Update, ARefusedRedirectEndsTheDownload)
{
    server.Serve(kInstallerPath, {"moved", 302, "/mirror"});
    test::ModalUser user;
    user.Press(QMessageBox::No);
    Check();
    Click(*dialog, "Download");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !user.messages.isEmpty(); }));
    EXPECT_FALSE(Offers("Download"));
    EXPECT_FALSE(server.requests.contains("/mirror"));
    ExpectNothingToStart();
}

// A failure names the whole address, which takes more than one line.
TEST_F(Update, EachStepShowsOnlyItsOwnStatusAndTheDialogFitsIt)
{
    server.Serve("/mirror", {kInstaller});
    const QString question = "Redirect to " + server.Url("/mirror ?");
    QString statusDuringQuestion;
    test::ModalUser user;
    user.Expect<QMessageBox>([&](QMessageBox& box) {
        statusDuringQuestion = StatusText();
        box.button(QMessageBox::Yes)->click();
    });
    Check();
    const int oneLine = dialog->height();

    Download({kInstaller, 404});
    ASSERT_TRUE(StatusText().startsWith("Download failed: ")) << qPrintable(StatusText());
    ASSERT_GT(dialog->height(), oneLine);

    Download({"moved", 302, "/mirror"});
    EXPECT_EQ(statusDuringQuestion, question);
    EXPECT_EQ(StatusText(), "Download finish.");
    EXPECT_EQ(dialog->height(), oneLine);
}

TEST_F(Update, DetailsUnfoldAndFoldBackToTheSameSize)
{
    Check();
    const QSize collapsed = dialog->size();
    QTest::mouseClick(Toggle(), Qt::LeftButton);
    EXPECT_GE(dialog->height(), collapsed.height() + 200);
    QTest::mouseClick(Toggle(), Qt::RightButton);
    EXPECT_EQ(dialog->size(), collapsed);
}

TEST_F(Update, TheDialogMayGoBeforeTheAnswerComes)
{
    server.Serve(kVersionPath, {.body = kOffer, .delivery = HttpReply::Held});
    dialog.emplace(nullptr, site);
    ASSERT_TRUE(QTest::qWaitFor([this] { return server.IsHolding(kVersionPath); }));
    EXPECT_EQ(StatusText(), "Check for available updates...");
    dialog.reset();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !server.IsHolding(kVersionPath); }));
}

} // namespace kanvix
