#pragma once

#include "base/Identity.h"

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
};

} // namespace kanvix
