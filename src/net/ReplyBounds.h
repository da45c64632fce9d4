#pragma once

#include <QtGlobal>

#include <chrono>

class QNetworkReply;
class QString;

namespace kanvix {

/// What a reply from outside may cost: the bytes of its body, as they are received, and the time of the
/// whole exchange, which a server that trickles its body would otherwise stretch without end.
struct ReplyBounds
{
    qint64 maxBytes;
    std::chrono::milliseconds time;
};

enum class ReplyFault { None, TooLarge, TooLong };

/// Aborts the reply once its body passes the bytes, or the exchange the time, from now. It then finishes with
/// QNetworkReply::OperationCanceledError, and FaultOf() tells which bound it met.
void Bound(QNetworkReply& reply, const ReplyBounds& bounds);
ReplyFault FaultOf(const QNetworkReply& reply);
/// The fault in words, for behind "Download failed: ". Empty for none.
QString FaultText(const QNetworkReply& reply, const ReplyBounds& bounds);

} // namespace kanvix
