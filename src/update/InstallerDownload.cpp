#include "update/InstallerDownload.h"

#include "base/Lang.h"
#include "update/Installer.h"

#include <QFileInfo>
#include <QNetworkReply>

#include <utility>

namespace kanvix {
namespace {

Status DownloadFailure(const QString& reason)
{
    return Status::Failure(Lang::Get(Lang::Update, "Download failed: %1.").arg(reason));
}

Status Refusal(const QUrl& url)
{
    return DownloadFailure(Lang::Get(Lang::Update, "%1 is not a secure address").arg(url.toString()));
}

} // namespace

void InstallerDownload::StartRequest(const QUrl& url, const QString& sha256)
{
    Abort();
    RemoveOldUpdater();
    if (!m_site.Allows(url))
        return Finish(Refusal(url));
    if (!m_file.emplace(InstallerPath()).open(QIODevice::WriteOnly))
        return Finish(SaveFailure());

    m_digest.reset();
    m_expectedDigest = sha256.toLower();
    m_reply = BoundedGet(m_network, m_site.Request(url), m_site.installer, *this,
                         [this](QByteArrayView piece) { Write(piece); });
    connect(m_reply, &QNetworkReply::finished, this, &InstallerDownload::slot_HttpFinished);
}

void InstallerDownload::Abort()
{
    if (QNetworkReply* reply = std::exchange(m_reply, nullptr)) {
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    m_file.reset();
}

void InstallerDownload::Write(QByteArrayView bytes)
{
    m_digest.addData(bytes);
    if (m_file->write(bytes.data(), bytes.size()) != bytes.size() || !m_file->flush())
        return Finish(SaveFailure());
    emit signal_Progress(m_file->pos(), m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
}

void InstallerDownload::slot_HttpFinished()
{
    if (const QString fault = FaultText(*m_reply, m_site.installer); !fault.isEmpty())
        return Finish(DownloadFailure(fault));
    // Abort() never leads here, so a cancelled reply is one that ran out of time.
    if (m_reply->error() == QNetworkReply::OperationCanceledError)
        return Finish(DownloadFailure(Lang::Get(Lang::Update, "The server does not answer")));
    if (m_reply->error() != QNetworkReply::NoError)
        return Finish(DownloadFailure(m_reply->errorString()));

    const QVariant redirect = m_reply->attribute(QNetworkRequest::RedirectionTargetAttribute);
    if (!redirect.isValid())
        return Finish(Commit());
    const QUrl target = m_reply->url().resolved(redirect.toUrl());
    if (!m_site.Allows(target))
        return Finish(Refusal(target));
    Abort();
    emit signal_Redirected(target);
}

Status InstallerDownload::Commit()
{
    if (QString::fromLatin1(m_digest.result().toHex()) != m_expectedDigest)
        return DownloadFailure(Lang::Get(Lang::Update, "The file does not match its checksum"));
    return m_file->commit() ? Status() : SaveFailure();
}

Status InstallerDownload::SaveFailure() const
{
    return Status::Failure(Lang::Get(Lang::Update, "Unable to save the file %1: %2.")
                               .arg(QFileInfo(InstallerPath()).fileName(), m_file->errorString()));
}

void InstallerDownload::Finish(const Status& status)
{
    Abort();
    emit signal_Finished(status);
}

} // namespace kanvix
