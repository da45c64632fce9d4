#pragma once

#include "update/InstallerDownload.h"
#include "update/VersionFile.h"
#include "widgets/MainDialog.h"

class QLabel;
class QProgressDialog;
class QTextBrowser;

namespace kanvix {

class Detail;

/// Looks for a newer version from its construction on, and offers to fetch it. Accepted means that a checked
/// installer is ready, and that the user wants the program to close and RunUpdater().
class UpdateDlg : public MainDialog
{
    Q_OBJECT

public:
    explicit UpdateDlg(QWidget* parent, const UpdateSite& site = {});
    ~UpdateDlg() override;

    void done(int result) override;

private:
    /// What the action button does.
    enum class State { Nothing, OpenWebPage, Download, Apply };

    void CreateWidgets();
    void CreateProgressWindow();
    void SetState(State state);
    void ShowStatus(const QString& text);
    /// To what the dialog shows now.
    void FitHeight();

    void slot_XmlNetworkReplyFinished(QNetworkReply* reply);
    void ReportNoConnection();
    void EndCheck(const QString& status, const QString& details);
    void slot_ClickDetail(bool expanded);

    void slot_DownloadFile();
    void StartDownload();
    void Request();
    void slot_UpdateDataReadProgress(qint64 received, qint64 total);
    void slot_CancelDownload();
    void slot_DownloadFinished(const Status& status);
    void slot_Redirected(const QUrl& target);

    const UpdateSite m_site;
    State m_state = State::Nothing;
    VersionFile m_newest;
    QUrl m_installerUrl;
    /// The version file, as it comes.
    QByteArray m_versionBytes;
    QNetworkAccessManager m_network;
    InstallerDownload m_download;

    QLabel* m_loading;
    Detail* m_toggle;
    QLabel* m_status;
    QTextBrowser* m_details;
    QPushButton* m_action;
    QProgressDialog* m_progress;
};

} // namespace kanvix
