#include "dialogs/web/HttpImage.h"

#include "base/picture/Picture.h"

#include <QBuffer>
#include <QNetworkReply>

namespace kanvix {

HttpImage::HttpImage(const QUrl& url, std::chrono::milliseconds timeout, qint64 maxBytes)
    : m_bounds{maxBytes, kExchangeTimeouts * timeout}
{
    if (url.scheme() != "http" && url.scheme() != "https") {
        Finish(Status::Failure("Not a web address"));
        return;
    }
    connect(&m_network, &QNetworkAccessManager::finished, this, &HttpImage::slot_NetworkReplyFinished);
    // Redirects, too, lead only to http and https.
    m_network.setTransferTimeout(int(timeout.count()));
    // Address space only, which the body takes as it comes: a body that grew would hold twice its size.
    m_body.reserve(maxBytes);
    BoundedGet(m_network, QNetworkRequest(url), m_bounds, *this,
               [this](QByteArrayView piece) { m_body += piece; });
}

void HttpImage::slot_NetworkReplyFinished(QNetworkReply* reply)
{
    constexpr int kStatusOk = 200;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    m_fault = FaultOf(*reply);
    if (const QString fault = FaultText(*reply, m_bounds); !fault.isEmpty())
        Finish(Status::Failure(fault));
    else if (status != kStatusOk && status != 0)
        Finish(Status::Failure(QString("HTTP status %1").arg(status)));
    else if (reply->error() == QNetworkReply::OperationCanceledError) // Nothing but the time-out cancels.
        Finish(Status::Failure("The server does not answer"));
    else if (reply->error() != QNetworkReply::NoError)
        Finish(Status::Failure(reply->errorString()));
    else
        Finish(std::exchange(m_body, {}));
}

// Queued, so that no receiver deletes the manager in the middle of its own signal.
void HttpImage::Finish(const Result<QByteArray>& data)
{
    QMetaObject::invokeMethod(
        this,
        [this, data] {
            m_data = data;
            emit signal_Finished();
        },
        Qt::QueuedConnection);
}

Result<QImage> HttpImage::Decode(const Result<QByteArray>& data, std::stop_token stop)
{
    if (!data)
        return Status::Failure(data.Error());
    QBuffer buffer;
    buffer.setData(*data);
    buffer.open(QIODevice::ReadOnly);
    if (const QImage image = ReadImage(buffer, {}, stop); !image.isNull())
        return image;
    return Status::Failure(CannotDecodeMessage());
}

} // namespace kanvix
