#pragma once

#include "base/Status.h"
#include "update/UpdateSite.h"

#include <QCryptographicHash>
#include <QNetworkAccessManager>
#include <QSaveFile>

namespace kanvix {

/// Streams an installer to the disk. It appears at InstallerPath() only when it is whole and has the right
/// digest; any other end leaves no file.
class InstallerDownload : public QObject
{
    Q_OBJECT

public:
    explicit InstallerDownload(const UpdateSite& site) : m_site(site) {}
    ~InstallerDownload() override { Abort(); }

    /// Ends in signal_Finished() or signal_Redirected(), perhaps before it returns.
    void StartRequest(const QUrl& url, const QString& sha256);
    /// Ends the download without a signal.
    void Abort();
    bool IsRunning() const { return m_reply != nullptr; }

signals:
    /// The total is 0 when it is unknown.
    void signal_Progress(qint64 received, qint64 total);
    void signal_Finished(const kanvix::Status& status);
    /// The file is elsewhere, at an address that the site allows.
    void signal_Redirected(const QUrl& target);

private:
    void Write(QByteArrayView bytes);
    void slot_HttpFinished();

    Status Commit();
    Status SaveFailure() const;
    void Finish(const Status& status);

    const UpdateSite m_site;
    QNetworkAccessManager m_network;
    QNetworkReply* m_reply = nullptr;
    std::optional<QSaveFile> m_file;
    QCryptographicHash m_digest{QCryptographicHash::Sha256};
    QString m_expectedDigest;
};

} // namespace kanvix
