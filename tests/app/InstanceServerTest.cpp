#include "app/InstanceServer.h"

#include <QLocalSocket>
#include <QTest>

namespace kanvix::test {
namespace {

using namespace std::chrono_literals;

// Long enough for a busy machine, where nothing here should take more than a moment.
constexpr int kHangMs = 60'000;

class Instance : public testing::Test
{
protected:
    void Start(std::chrono::milliseconds timeout)
    {
        server.emplace(timeout);
        QObject::connect(&*server, &InstanceServer::signal_MessageAvailable,
                         [this](const QString& text) { received += text; });
        ASSERT_TRUE(server->Listen(name));
    }

    /// A connection of a later start, which writes the bytes and perhaps ends.
    QLocalSocket& Connect(const QByteArray& bytes = {}, bool end = false)
    {
        auto& socket = *clients.emplace_back(std::make_unique<QLocalSocket>());
        socket.connectToServer(name, QIODevice::WriteOnly);
        EXPECT_TRUE(socket.waitForConnected(kHangMs));
        if (!bytes.isEmpty()) {
            socket.write(bytes);
            EXPECT_TRUE(socket.waitForBytesWritten(kHangMs));
        }
        if (end)
            socket.disconnectFromServer();
        return socket;
    }

    const QString name = QString("kanvix-test-%1").arg(QCoreApplication::applicationPid());
    std::optional<InstanceServer> server;
    std::vector<std::unique_ptr<QLocalSocket>> clients;
    QStringList received;
};

TEST_F(Instance, SilentConnectionsDoNotHoldUpAHandoff)
{
    Start(10min);
    for (int i = 0; i < 10; ++i)
        Connect();
    QTest::qWait(10); // The server takes them first.
    Connect("/home/u/plan.kanvix", true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !received.isEmpty(); }, kHangMs));
    EXPECT_EQ(received, QStringList{"/home/u/plan.kanvix"});
    for (size_t i = 0; i < 10; ++i)
        EXPECT_EQ(clients[i]->state(), QLocalSocket::ConnectedState) << i;
}

TEST_F(Instance, AConnectionEndsWithItsSenderOrItsTime)
{
    const QByteArray tooLong(InstanceServer::kMaxMessageBytes + 1, 'x');
    const struct
    {
        QByteArray bytes;
        bool end;
        QStringList received;
    } cases[] = {
        {"/tmp/Pläne ✓.kanvix", true, {"/tmp/Pläne ✓.kanvix"}},
        {"/tmp/a.kanvix", false, {"/tmp/a.kanvix"}}, // What has arrived when the time is up.
        {QByteArray("/tmp/b.kanvix\0rest", 18), true, {"/tmp/b.kanvix"}},
        {"", false, {}},
        {"", true, {}},
        {tooLong, true, {}},
    };
    for (const auto& [bytes, end, expected] : cases) {
        Start(50ms);
        received.clear();
        const QLocalSocket& socket = Connect(bytes, end);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return received.size() >= expected.size() && socket.state() == QLocalSocket::UnconnectedState;
            },
            kHangMs));
        QTest::qWait(100); // Whatever else might come.
        EXPECT_EQ(received, expected) << bytes.left(20).constData();
    }
}

} // namespace
} // namespace kanvix::test
