#pragma once

#include <QHash>
#include <QPointer>
#include <QSslServer>
#include <QTcpSocket>
#include <QTimer>

#include <gtest/gtest.h>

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
    };
    static constexpr int kTrickleMs = 100;

    QByteArray body = {};
    int status = 200;
    /// The target of a redirect.
    QString location = {};
    Delivery delivery = Whole;
    int delayMs = 0;
    /// Whether the head states the length of the body; without, the end of the connection ends it.
    bool sized = true;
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

    /// The path and query of every request so far, encoded as they were sent.
    QStringList requests;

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
        requests.append(QString::fromLatin1(socket->readAll()).section(' ', 1, 1));
        const QString path = requests.last().section('?', 0, 0);
        const HttpReply reply = m_replies.value(path, {.status = 404});
        QTimer::singleShot(reply.delayMs, socket, [=, this] { Answer(socket, path, reply); });
    }

    void Answer(QTcpSocket* socket, const QString& path, const HttpReply& reply)
    {
        QString head = QString("HTTP/1.1 %1 Status\r\nConnection: close\r\n").arg(reply.status);
        if (reply.sized)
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
        }
    }

    static void Finish(QTcpSocket* socket, const QByteArray& bytes)
    {
        socket->write(bytes);
        socket->disconnectFromHost();
    }

    QHash<QString, HttpReply> m_replies;
    QMultiHash<QString, HeldReply> m_held;
    const QString m_scheme;
    const std::unique_ptr<QTcpServer> m_server;
};

} // namespace kanvix::test
