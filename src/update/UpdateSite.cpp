#include "update/UpdateSite.h"

#include <QHostAddress>

namespace kanvix {
namespace {

bool IsLoopback(const QUrl& url)
{
    return url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
}

} // namespace

QUrl UpdateSite::FileUrl(const QString& fileName) const
{
    return QUrl(address + "/windows/" + fileName);
}

QUrl UpdateSite::DownloadPageUrl() const
{
    return QUrl(address + "/kanvix_windows.html");
}

bool UpdateSite::Allows(const QUrl& url) const
{
    return url.scheme() == "https"
           || (url.scheme() == "http" && IsLoopback(url) && IsLoopback(QUrl(address)));
}

QNetworkRequest UpdateSite::Request(const QUrl& url) const
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(timeoutMs);
    return request;
}

} // namespace kanvix
