#pragma once

#include <QByteArrayView>

#include <chrono>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class QObject;
class QString;

namespace kanvix {

/// What a reply from outside may cost: the bytes of its body, as they are received, and the time of the
/// whole exchange, which a server that trickles its body would otherwise stretch without end.
struct ReplyBounds
{
    qint64 maxBytes;
    std::chrono::milliseconds time;
};

enum class ReplyFault { None, TooLarge, TooLong, Coded };

/// What Qt may hold of a body before it is read: it reads no more from the connection until then, so that the
/// bytes received never run ahead of what the bound has seen, however fast they come.
constexpr qint64 kReplyBufferBytes = qint64(1) << 20;

/// Sends a GET for the body as it is stored, without a content coding, which Qt would otherwise ask for and
/// inflate whole on the GUI thread. The body is handed to `read` a piece at a time as it comes, and never
/// past the bound: the reply is aborted once its body passes the bytes, declares more of them, comes in a
/// coding, or once the exchange passes the time, from now. It then finishes with
/// QNetworkReply::OperationCanceledError, and FaultOf() tells which bound it met. `read` is called in the
/// reader's context, and no longer once the reader has disconnected itself from the reply.
QNetworkReply* BoundedGet(QNetworkAccessManager& network, QNetworkRequest request, const ReplyBounds& bounds,
                          QObject& reader, std::function<void(QByteArrayView)> read);
ReplyFault FaultOf(const QNetworkReply& reply);
/// The fault in words, for behind "Download failed: ". Empty for none.
QString FaultText(const QNetworkReply& reply, const ReplyBounds& bounds);

} // namespace kanvix
