#include "net/ReplyBounds.h"

#include "support/HttpServer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace kanvix::test {
namespace {

struct Fetched
{
    QByteArray body;
    ReplyFault fault;
};

Fetched Fetch(const HttpServer& server, const ReplyBounds& bounds)
{
    QNetworkAccessManager network;
    QObject reader;
    Fetched fetched;
    QNetworkReply* reply = BoundedGet(network, QNetworkRequest(server.Url("/a")), bounds, reader,
                                      [&](QByteArrayView piece) { fetched.body += piece; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return reply->isFinished(); }, int(kHangMs)));
    fetched.fault = FaultOf(*reply);
    return fetched;
}

} // namespace

TEST(ReplyBounds, TheBodyComesInPiecesUnlessItIsCodedOrPastTheBound)
{
    using namespace std::chrono_literals;
    const QByteArray body = QByteArray("0123456789").repeated(100'000);
    const struct
    {
        HttpReply reply;
        qint64 maxBytes;
        ReplyFault fault;
    } cases[] = {
        {{body}, body.size(), ReplyFault::None},
        {{.body = body, .sized = false}, body.size(), ReplyFault::None},
        {{.body = body, .coding = "identity"}, body.size(), ReplyFault::None},
        {{body}, body.size() - 1, ReplyFault::TooLarge},
        {{.body = body, .sized = false}, body.size() - 1, ReplyFault::TooLarge},
        {{.body = body, .coding = "gzip"}, body.size(), ReplyFault::Coded},
        {{.body = body, .coding = "BR"}, body.size(), ReplyFault::Coded},
    };
    for (const auto& [reply, maxBytes, fault] : cases) {
        HttpServer server;
        server.Serve("/a", reply);
        const Fetched fetched = Fetch(server, {maxBytes, 1min});
        EXPECT_EQ(fetched.fault, fault) << maxBytes << ' ' << reply.coding.toStdString();
        if (fault == ReplyFault::None)
            EXPECT_EQ(fetched.body, body);
        else
            EXPECT_LE(fetched.body.size(), maxBytes);
        EXPECT_TRUE(server.heads.value(0).contains("\r\nAccept-Encoding: identity\r\n"));
    }
}

} // namespace kanvix::test
