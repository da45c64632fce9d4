#pragma once

#include "base/Status.h"

#include <QImage>
#include <QNetworkAccessManager>

#include <chrono>

namespace kanvix {

/// One download of a web search, which starts at once and is abandoned with the object. Only http and https
/// addresses are fetched.
class HttpImage : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::seconds kTimeout{20};

    /// It fails when the server stays silent for the time-out.
    HttpImage(const QUrl& url, std::chrono::milliseconds timeout);
    ~HttpImage() override { m_network.disconnect(this); }

    bool IsFinished() const { return m_data.has_value(); }
    /// Once finished: the body of a reply with status 200, or what went wrong.
    const Result<QByteArray>& Data() const { return *m_data; }

    /// For any thread.
    static Result<QImage> Decode(const Result<QByteArray>& data);

signals:
    /// Once, on success and failure alike, and never before the event loop runs. A receiver may delete the
    /// download.
    void signal_Finished();

private:
    void slot_NetworkReplyFinished(QNetworkReply* reply);
    void Finish(const Result<QByteArray>& data);

    std::optional<Result<QByteArray>> m_data;
    /// Not shared, since a manager opens only six connections to a host, and stalled ones would block the
    /// rest.
    QNetworkAccessManager m_network;
};

} // namespace kanvix
