#include "net/ReplyBounds.h"

#include "base/Lang.h"

#include <QLocale>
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

} // namespace

void Bound(QNetworkReply& reply, const ReplyBounds& bounds)
{
    const auto check = [&reply, most = bounds.maxBytes](qint64 received, qint64 total) {
        // What is still to be read counts too: Qt inflates a compressed body as it comes.
        if (received > most || total > most || reply.bytesAvailable() > most)
            Abort(reply, ReplyFault::TooLarge);
    };
    QObject::connect(&reply, &QNetworkReply::downloadProgress, &reply, check);
    QObject::connect(&reply, &QNetworkReply::readyRead, &reply, [check] { check(0, 0); });
    QTimer::singleShot(bounds.time, &reply, [&reply] { Abort(reply, ReplyFault::TooLong); });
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
    }
    return {};
}

} // namespace kanvix
