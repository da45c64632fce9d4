#pragma once

#include "base/Identity.h"
#include "net/ReplyBounds.h"

#include <QNetworkRequest>

namespace kanvix {

/// Where updates come from, and on what terms.
struct UpdateSite
{
    QUrl VersionFileUrl() const { return FileUrl("kanvixupdate117.xml"); }
    QUrl FileUrl(const QString& fileName) const;
    QUrl DownloadPageUrl() const;

    /// Code is fetched over https only. A site on this computer may use http, as long as it stays here.
    bool Allows(const QUrl& url) const;
    /// A request that follows no redirect by itself, and gives up on a silent server.
    QNetworkRequest Request(const QUrl& url) const;

    /// Scheme and host, without a trailing slash.
    QString address = MakerSite();
    int timeoutMs = 30'000;
    /// A version file holds a few kilobytes of notes; the check waits for it no longer than a minute.
    ReplyBounds versionFile{qint64(64) << 10, std::chrono::minutes(1)};
    /// An installer is a few dozen megabytes.
    ReplyBounds installer{qint64(512) << 20, std::chrono::hours(1)};
};

} // namespace kanvix
