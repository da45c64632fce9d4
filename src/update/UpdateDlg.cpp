#include "update/UpdateDlg.h"

#include "base/Lang.h"
#include "update/Detail.h"
#include "widgets/Prompts.h"
#include "widgets/Spinner.h"
#include "widgets/platform/OpenUrl.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QNetworkReply>
#include <QProgressDialog>
#include <QPushButton>
#include <QTextBrowser>

namespace kanvix {
namespace {

constexpr int kHttpOk = 200;
// The bar counts in these, since a number of bytes need not fit an int.
constexpr int kProgressSteps = 1000;
constexpr LangText kCheckFailed{Lang::Update, "Check for available updates failed."};

} // namespace

UpdateDlg::UpdateDlg(QWidget* parent, const UpdateSite& site)
    : MainDialog(parent), m_site(site), m_download(site)
{
    CreateWidgets();
    CreateProgressWindow();
    connect(&m_download, &InstallerDownload::signal_Progress, this, &UpdateDlg::slot_UpdateDataReadProgress);
    connect(&m_download, &InstallerDownload::signal_Finished, this, &UpdateDlg::slot_DownloadFinished);
    connect(&m_download, &InstallerDownload::signal_Redirected, this, &UpdateDlg::slot_Redirected);
    connect(&m_network, &QNetworkAccessManager::finished, this, &UpdateDlg::slot_XmlNetworkReplyFinished);

    if (m_site.Allows(m_site.VersionFileUrl()))
        BoundedGet(m_network, m_site.Request(m_site.VersionFileUrl()), m_site.versionFile, *this,
                   [this](QByteArrayView piece) { m_versionBytes += piece; });
    else
        ReportNoConnection();
}

UpdateDlg::~UpdateDlg()
{
    // Destroying the manager finishes a pending reply.
    m_network.disconnect(this);
}

void UpdateDlg::done(int result)
{
    m_download.Abort();
    m_progress->reset();
    MainDialog::done(result);
}

void UpdateDlg::CreateWidgets()
{
    setFixedWidth(380);
    setWindowTitle(Lang::Get(Lang::Update, "Update"));

    m_loading = new Spinner(":/Res/Loading", this);
    m_toggle = new Detail(this);
    m_toggle->hide();
    connect(m_toggle, &Detail::signal_Click, this, &UpdateDlg::slot_ClickDetail);
    m_status = new QLabel(Lang::Get(Lang::Update, "Check for available updates..."), this);
    m_status->setTextFormat(Qt::PlainText);
    m_status->setWordWrap(true);

    m_details = new QTextBrowser(this);
    m_details->setMinimumSize(350, 200);
    m_details->hide();

    auto* buttons = new QDialogButtonBox(this);
    m_action = buttons->addButton(QString(), QDialogButtonBox::ActionRole);
    m_action->setDefault(true);
    connect(m_action, &QPushButton::clicked, this, &UpdateDlg::slot_DownloadFile);
    QPushButton* cancel = buttons->addButton(Lang::Get(Lang::Update, "Cancel"), QDialogButtonBox::RejectRole);
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &UpdateDlg::close);
    SetState(State::Nothing);

    auto* top = new QHBoxLayout;
    top->addWidget(m_loading);
    top->addWidget(m_toggle);
    top->addWidget(m_status);
    auto* column = new QVBoxLayout(this);
    column->addLayout(top);
    column->addWidget(m_details, 1);
    column->addStretch();
    column->addWidget(buttons);
    FitHeight();
}

void UpdateDlg::CreateProgressWindow()
{
    m_progress = new QProgressDialog(Lang::Get(Lang::Update, "Downloading updates..."),
                                     Lang::Get(Lang::Update, "Cancel"), 0, 0, this);
    m_progress->setWindowTitle(Lang::Get(Lang::Update, "Download"));
    m_progress->setAutoReset(false);
    // Hides the window, and keeps it from showing itself after a while.
    m_progress->reset();
    connect(m_progress, &QProgressDialog::canceled, this, &UpdateDlg::slot_CancelDownload);
}

void UpdateDlg::SetState(State state)
{
    m_state = state;
    m_action->setEnabled(state != State::Nothing);
    m_action->setText(state == State::OpenWebPage ? Lang::Get(Lang::Update, "Web")
                      : state == State::Apply     ? Lang::Get(Lang::Update, "Apply")
                                                  : Lang::Get(Lang::Update, "Download"));
}

void UpdateDlg::ShowStatus(const QString& text)
{
    m_status->setText(text);
    FitHeight();
}

void UpdateDlg::FitHeight()
{
    layout()->activate();
    resize(width(), layout()->totalHeightForWidth(width()));
}

void UpdateDlg::slot_XmlNetworkReplyFinished(QNetworkReply* reply)
{
    if (const QString fault = FaultText(*reply, m_site.versionFile); !fault.isEmpty())
        return EndCheck(kCheckFailed.Translated(),
                        Lang::Get(Lang::Update, "Error code:%1%2!%3").arg("\n", fault, "\n"));
    if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != kHttpOk)
        return ReportNoConnection();

    m_newest = VersionFile::Read(std::exchange(m_versionBytes, {}));
    if (m_newest.version.isEmpty()) {
        EndCheck(kCheckFailed.Translated(),
                 Lang::Get(Lang::Update, "Error code:%1Get null version from web!%2").arg("\n", "\n"));
    } else if (IsNewerVersion(m_newest.version, QCoreApplication::applicationVersion())) {
        m_installerUrl = m_site.FileUrl(m_newest.fileName);
        SetState(m_newest.HasInstaller() ? State::Download : State::OpenWebPage);
        EndCheck(Lang::Get(Lang::Update, "A new version(%1) is available.").arg(m_newest.version),
                 m_newest.notes);
    } else {
        EndCheck(Lang::Get(Lang::Update, "No new version available."),
                 Lang::Get(Lang::Update, "There is no new version available at this time!%1").arg("\n"));
    }
}

void UpdateDlg::ReportNoConnection()
{
    EndCheck(kCheckFailed.Translated(),
             Lang::Get(Lang::Update, "Error code:%1Network disconnection!%2").arg("\n", "\n"));
}

void UpdateDlg::EndCheck(const QString& status, const QString& details)
{
    m_loading->hide();
    m_toggle->show();
    m_details->setPlainText(details);
    ShowStatus(status);
}

void UpdateDlg::slot_ClickDetail(bool expanded)
{
    m_details->setVisible(expanded);
    FitHeight();
}

void UpdateDlg::slot_DownloadFile()
{
    switch (m_state) {
    case State::Nothing:
        break;
    case State::OpenWebPage:
        OpenUrl(m_site.DownloadPageUrl());
        close();
        break;
    case State::Download:
        StartDownload();
        break;
    case State::Apply:
        accept();
        break;
    }
}

void UpdateDlg::StartDownload()
{
    SetState(State::Nothing);
    Request();
    if (m_download.IsRunning()) {
        m_progress->setMaximum(0);
        m_progress->show();
    }
}

void UpdateDlg::Request()
{
    // Before the request, which can fail at once with a status of its own.
    ShowStatus(Lang::Get(Lang::Update, "Downloading updates..."));
    m_download.StartRequest(m_installerUrl, m_newest.sha256);
}

void UpdateDlg::slot_UpdateDataReadProgress(qint64 received, qint64 total)
{
    // A new value could make a hidden progress window show itself.
    if (total > 0 && m_progress->isVisible()) {
        m_progress->setMaximum(kProgressSteps);
        m_progress->setValue(int(received * kProgressSteps / total));
    }
}

void UpdateDlg::slot_CancelDownload()
{
    m_download.Abort();
    SetState(State::Download);
    ShowStatus(Lang::Get(Lang::Update, "Download canceled."));
}

void UpdateDlg::slot_DownloadFinished(const Status& status)
{
    m_progress->reset();
    SetState(status ? State::Apply : State::Download);
    ShowStatus(status ? Lang::Get(Lang::Update, "Download finish.") : status.Error());
    if (status)
        m_details->setPlainText(Lang::Get(Lang::Update, "Press [Apply] button to apply update."));
}

void UpdateDlg::slot_Redirected(const QUrl& target)
{
    m_progress->reset();
    const QString question = Lang::Get(Lang::Update, "Redirect to %1 ?").arg(target.toString());
    ShowStatus(question);
    const auto answer = ShowMessage(this, QMessageBox::Question, Lang::Get(Lang::Update, "Update"), question,
                                    QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    m_installerUrl = target;
    Request();
}

} // namespace kanvix
