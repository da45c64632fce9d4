#pragma once

#include "base/Limits.h"
#include "base/Status.h"
#include "net/ReplyBounds.h"

#include <QImage>
#include <QNetworkAccessManager>

#include <chrono>
#include <stop_token>

namespace kanvix {

/// One download of a web search, which starts at once and is abandoned with the object. Only http and https
/// addresses are fetched.
class HttpImage : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::seconds kTimeout{20};
    /// The whole exchange may last so many time-outs.
    static constexpr int kExchangeTimeouts = 3;
    /// A page of search results takes a few hundred kilobytes, a thumbnail a few dozen, a picture no more
    /// than a package may hold of one.
    static constexpr qint64 kMaxPageBytes = qint64(8) << 20;
    static constexpr qint64 kMaxThumbnailBytes = qint64(4) << 20;
    static constexpr qint64 kMaxPictureBytes = kMaxEntryBytes;

    /// It fails when the server stays silent for the time-out, when the exchange lasts kExchangeTimeouts of
    /// them, or when the body passes the bytes.
    HttpImage(const QUrl& url, std::chrono::milliseconds timeout, qint64 maxBytes);
    ~HttpImage() override { m_network.disconnect(this); }

    bool IsFinished() const { return m_data.has_value(); }
    /// Once finished: the body of a reply with status 200, or what went wrong.
    const Result<QByteArray>& Data() const { return *m_data; }
    /// Once finished: the bound that the reply met, if any.
    ReplyFault Fault() const { return m_fault; }

    /// For any thread. The picture is decoded by a helper, which the stop ends.
    static Result<QImage> Decode(const Result<QByteArray>& data, std::stop_token stop = {});

signals:
    /// Once, on success and failure alike, and never before the event loop runs. A receiver may delete the
    /// download.
    void signal_Finished();

private:
    void slot_NetworkReplyFinished(QNetworkReply* reply);
    void Finish(const Result<QByteArray>& data);

    ReplyBounds m_bounds;
    ReplyFault m_fault = ReplyFault::None;
    QByteArray m_body;
    std::optional<Result<QByteArray>> m_data;
    /// Not shared, since a manager opens only six connections to a host, and stalled ones would block the
    /// rest.
    QNetworkAccessManager m_network;
};

} // namespace kanvix
