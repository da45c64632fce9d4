#include "net/ReplyBounds.h"

#include "base/Lang.h"

#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace kanvix {
namespace {

constexpr const char* kFault = "kanvixReplyFault";

// Queued, since a receiver of the signal at hand may still be reading the reply.
void Abort(QNetworkReply& reply, ReplyFault fault)
{
    if (FaultOf(reply) != ReplyFault::None || reply.isFinished())
        return;
    reply.setProperty(kFault, int(fault));
    QMetaObject::invokeMethod(&reply, &QNetworkReply::abort, Qt::QueuedConnection);
}

bool IsCoded(const QNetworkReply& reply)
{
    const QByteArray coding = reply.rawHeader("Content-Encoding").trimmed().toLower();
    return !coding.isEmpty() && coding != "identity";
}

} // namespace

QNetworkReply* BoundedGet(QNetworkAccessManager& network, QNetworkRequest request, const ReplyBounds& bounds,
                          QObject& reader, std::function<void(QByteArrayView)> read)
{
    request.setRawHeader("Accept-Encoding", "identity");
    QNetworkReply* reply = network.get(request);
    // Before the event loop runs, so before the first byte is taken.
    reply->setReadBufferSize(std::min(bounds.maxBytes + 1, kReplyBufferBytes));

    const auto checkHead = [reply, most = bounds.maxBytes] {
        if (IsCoded(*reply))
            Abort(*reply, ReplyFault::Coded);
        else if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > most)
            Abort(*reply, ReplyFault::TooLarge);
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, checkHead);
    QObject::connect(
        reply, &QNetworkReply::readyRead, &reader,
        [reply, checkHead, most = bounds.maxBytes, read = std::move(read), taken = qint64(0)]() mutable {
            checkHead();
            const QByteArray bytes = reply->readAll();
            if (FaultOf(*reply) != ReplyFault::None)
                return;
            taken += bytes.size();
            if (taken > most)
                return Abort(*reply, ReplyFault::TooLarge);
            read(bytes);
        });
    QTimer::singleShot(bounds.time, reply, [reply] { Abort(*reply, ReplyFault::TooLong); });
    return reply;
}

ReplyFault FaultOf(const QNetworkReply& reply)
{
    return ReplyFault(reply.property(kFault).toInt());
}

QString FaultText(const QNetworkReply& reply, const ReplyBounds& bounds)
{
    switch (FaultOf(reply)) {
    case ReplyFault::None:
        return {};
    case ReplyFault::TooLarge:
        return Lang::Get(Lang::MessageBox, "The answer is larger than %1")
            .arg(QLocale::c().formattedDataSize(bounds.maxBytes, 0, QLocale::DataSizeIecFormat));
    case ReplyFault::TooLong:
        return Lang::Get(Lang::MessageBox, "The answer takes longer than %1 seconds")
            .arg(std::chrono::duration_cast<std::chrono::seconds>(bounds.time).count());
    case ReplyFault::Coded:
        return Lang::Get(Lang::MessageBox, "The answer comes compressed, which was not asked for");
    }
    return {};
}

} // namespace kanvix
