#pragma once

#include "support/Support.h"

#include <QHash>
#include <QPointer>
#include <QSslServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace kanvix::test {

struct HttpReply
{
    enum Delivery {
        Whole,
        /// Nothing is sent before HttpServer::Release(); without that, the request is never answered.
        Held,
        /// The second half of the body waits for HttpServer::Release().
        HeldHalfway,
        /// The connection closes after half of the promised body.
        CutShort,
        /// The body comes a byte at a time, one every kTrickleMs.
        Trickle,
        /// The body, over and over in chunks without a length, from a thread of the server's own as fast as
        /// the client takes it, until kFloodBytes have gone or the client has left. HttpServer::Taken() tells
        /// how much it took.
        Flood,
    };
    static constexpr qint64 kFloodBytes = qint64(1) << 30;
    static constexpr int kTrickleMs = 100;

    QByteArray body = {};
    int status = 200;
    /// The target of a redirect.
    QString location = {};
    Delivery delivery = Whole;
    int delayMs = 0;
    /// Whether the head states the length of the body; without, the end of the connection ends it.
    bool sized = true;
    /// The content coding that the head names, none when empty.
    QByteArray coding = {};
};

/// A web server on the loopback interface, run by the test's own event loop (see QTest::qWaitFor).
class HttpServer
{
public:
    HttpServer() : HttpServer("http", std::make_unique<QTcpServer>()) {}
    /// Speaks https, with the certificate and key of the configuration.
    explicit HttpServer(const QSslConfiguration& identity)
        : HttpServer("https", std::make_unique<QSslServer>())
    {
        static_cast<QSslServer&>(*m_server).setSslConfiguration(identity);
    }

    /// "127.0.0.1:port"
    QString Host() const { return QString("127.0.0.1:%1").arg(m_server->serverPort()); }
    QString Url(const QString& path = {}) const { return m_scheme + "://" + Host() + path; }

    /// Sets the reply to a path, whatever the query. Other paths get the status 404.
    void Serve(const QString& path, const HttpReply& reply) { m_replies[path] = reply; }

    /// Whether a client is still waiting for a held reply to that path.
    bool IsHolding(const QString& path) const
    {
        return std::ranges::any_of(m_held.values(path), &HeldReply::IsAwaited);
    }

    /// Completes the replies to that path that are being held.
    void Release(const QString& path)
    {
        for (const HeldReply& held : m_held.values(path)) {
            if (held.IsAwaited())
                Finish(held.socket, held.rest);
        }
        m_held.remove(path);
    }

    /// Once the flood to the path has ended, that its client took no more of it than the bound and held no
    /// more memory than `held`, each with what the connection holds on the way.
    void ExpectHeldTo(const QString& path, qint64 bound, qint64 held, const CostWatch& watch) const
    {
        constexpr qint64 kOnTheWay = qint64(32) << 20;
#ifdef KANVIX_SANITIZE
        // The address sanitizer keeps freed memory a while, to catch its use, and a shadow of what is used.
        constexpr qint64 kKept = qint64(256) << 20;
        held += held / 8;
#else
        constexpr qint64 kKept = 0;
#endif
        EXPECT_TRUE(QTest::qWaitFor([&] { return !IsFlooding(path); }, int(kHangMs))) << qPrintable(path);
        EXPECT_LT(Taken(path), bound + kOnTheWay) << qPrintable(path);
        EXPECT_LT(watch.MemoryRise(), held + kOnTheWay + kKept) << qPrintable(path);
        testing::Test::RecordProperty(QString("%1 #%2").arg(path).arg(++m_checks).toStdString(),
                                      QString("took %1 MiB, held %2 MiB, longest stall %3 ms")
                                          .arg(Taken(path) >> 20)
                                          .arg(watch.MemoryRise() >> 20)
                                          .arg(watch.LongestStallMs())
                                          .toStdString());
    }

    /// The bytes of body that the last flood to the path has sent so far; it ends with its client.
    qint64 Taken(const QString& path) const
    {
        return m_taken.contains(path) ? m_taken.at(path)->load() : 0;
    }
    /// Whether a flood to the path is still sending.
    bool IsFlooding(const QString& path) const
    {
        return std::ranges::any_of(m_floods,
                                   [&](const Flood& flood) { return flood.path == path && !*flood.ended; });
    }

    /// The path and query of every request so far, encoded as they were sent.
    QStringList requests;
    /// The request heads, whole.
    QByteArrayList heads;

private:
    struct HeldReply
    {
        QPointer<QTcpSocket> socket;
        QByteArray rest;

        bool IsAwaited() const { return socket && socket->state() == QAbstractSocket::ConnectedState; }
    };

    HttpServer(const QString& scheme, std::unique_ptr<QTcpServer> server)
        : m_scheme(scheme), m_server(std::move(server))
    {
        EXPECT_TRUE(m_server->listen(QHostAddress::LocalHost));
        QObject::connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, [this] {
            while (QTcpSocket* socket = m_server->nextPendingConnection())
                QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { Read(socket); });
        });
    }

    void Read(QTcpSocket* socket)
    {
        if (!socket->peek(socket->bytesAvailable()).contains("\r\n\r\n"))
            return;
        heads.append(socket->readAll());
        requests.append(QString::fromLatin1(heads.last()).section(' ', 1, 1));
        const QString path = requests.last().section('?', 0, 0);
        const HttpReply reply = m_replies.value(path, {.status = 404});
        QTimer::singleShot(reply.delayMs, socket, [=, this] { Answer(socket, path, reply); });
    }

    void Answer(QTcpSocket* socket, const QString& path, const HttpReply& reply)
    {
        QString head = QString("HTTP/1.1 %1 Status\r\nConnection: close\r\n").arg(reply.status);
        if (!reply.coding.isEmpty())
            head += "Content-Encoding: " + reply.coding + "\r\n";
        if (reply.delivery == HttpReply::Flood)
            head += "Transfer-Encoding: chunked\r\n";
        else if (reply.sized)
            head += QString("Content-Length: %1\r\n").arg(reply.body.size());
        if (!reply.location.isEmpty())
            head += "Location: " + reply.location + "\r\n";
        const QByteArray message = head.toUtf8() + "\r\n" + reply.body;
        const qsizetype halfway = message.size() - (reply.body.size() + 1) / 2;

        switch (reply.delivery) {
        case HttpReply::Whole:
            Finish(socket, message);
            break;
        case HttpReply::Held:
            m_held.insert(path, {socket, message});
            break;
        case HttpReply::HeldHalfway:
            socket->write(message.first(halfway));
            m_held.insert(path, {socket, message.sliced(halfway)});
            break;
        case HttpReply::CutShort:
            Finish(socket, message.first(halfway));
            break;
        case HttpReply::Trickle: {
            socket->write(message.first(message.size() - reply.body.size()));
            auto* timer = new QTimer(socket);
            timer->callOnTimeout(socket, [socket, timer, body = reply.body, sent = qsizetype(0)]() mutable {
                if (sent < body.size()) {
                    socket->write(body.sliced(sent++, 1));
                } else {
                    timer->stop();
                    Finish(socket, {});
                }
            });
            timer->start(HttpReply::kTrickleMs);
            break;
        }
        case HttpReply::Flood:
            StartFlood(socket, path, head.toUtf8() + "\r\n", reply.body);
            break;
        }
    }

    struct Flood
    {
        QString path;
        std::shared_ptr<std::atomic_bool> ended = std::make_shared<std::atomic_bool>(false);
        std::jthread thread = {};
    };

    // The socket's own object no longer writes; the thread writes to a copy of its descriptor, blocking, and
    // looks at its stop token while the client takes nothing.
    void StartFlood(QTcpSocket* socket, const QString& path, const QByteArray& head, const QByteArray& body)
    {
        const int descriptor = dup(int(socket->socketDescriptor()));
        auto& taken = m_taken[path];
        taken = std::make_shared<std::atomic<qint64>>(0);
        const QByteArray pieces = body.repeated(std::max<qsizetype>(1, (qsizetype(1) << 20) / body.size()));
        const qsizetype piece = pieces.size();
        const QByteArray chunk = QByteArray::number(piece, 16) + "\r\n" + pieces + "\r\n";
        Flood& flood = m_floods.emplace_back(Flood{path});
        flood.thread = std::jthread([=, ended = flood.ended, taken = taken](std::stop_token stop) {
            const auto send = [&](const QByteArray& bytes) {
                for (qsizetype sent = 0; sent < bytes.size();) {
                    pollfd writable{descriptor, POLLOUT, 0};
                    if (stop.stop_requested() || poll(&writable, 1, 50) < 0)
                        return false;
                    if (!(writable.revents & POLLOUT))
                        continue;
                    const ssize_t n = ::send(descriptor, bytes.constData() + sent, bytes.size() - sent,
                                             MSG_NOSIGNAL | MSG_DONTWAIT);
                    if (n < 0 && errno != EAGAIN && errno != EINTR)
                        return false;
                    sent += std::max<ssize_t>(n, 0);
                }
                return true;
            };
            bool open = send(head);
            for (qint64 sent = 0; open && sent < HttpReply::kFloodBytes; sent += piece) {
                open = send(chunk);
                if (open)
                    *taken += piece;
            }
            if (open)
                send("0\r\n\r\n");
            shutdown(descriptor, SHUT_RDWR);
            close(descriptor);
            *ended = true;
        });
    }

    static void Finish(QTcpSocket* socket, const QByteArray& bytes)
    {
        socket->write(bytes);
        socket->disconnectFromHost();
    }

    std::map<QString, std::shared_ptr<std::atomic<qint64>>> m_taken;
    std::list<Flood> m_floods;
    mutable int m_checks = 0;
    QHash<QString, HttpReply> m_replies;
    QMultiHash<QString, HeldReply> m_held;
    const QString m_scheme;
    const std::unique_ptr<QTcpServer> m_server;
};

} // namespace kanvix::test
