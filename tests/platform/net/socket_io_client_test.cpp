/*
 * Runs the Socket.IO client against a test server, once for each of two protocol versions, through
 * greeting, events, malformed packets and lost connections. Signal handlers count the
 * reconnections and collect the events as text, and the tests wait on those records instead of on
 * fixed delays. The server's list of connections keeps growing, so the expected count rises with
 * each return.
 */
#include "platform/net/socket_io_client.h"

#include "support/online_test.h"
#include "support/test_socket_server.h"

namespace {

class SocketIoTest : public OnlineTest, public testing::WithParamInterface<SocketIoClient::Protocol> {
protected:
    void SetUp() override {
        // Connected before Open, so that no early signal is missed.
        QObject::connect(&client, &SocketIoClient::Reconnecting, [this] { ++reconnectings; });
        QObject::connect(&client, &SocketIoClient::EventReceived,
                         [this](const QString& event, const QString& json) { received.append(event + ' ' + json); });
        client.Open();
        ASSERT_TRUE(IsConnection(1));
    }

    bool IsConnection(int count) {
        // Both conditions matter: just after a drop the client may still believe that the old
        // connection is open.
        return WaitForNetwork([&] { return client.IsOpen() && server.connections.size() == count; });
    }

    int reconnectings = 0;
    QStringList received;
    // Declared before the client, whose initialiser needs the server's address; destruction runs
    // the other way round, so the client goes first.
    TestSocketServer server;
    SocketIoClient client{{.url = QUrl(server.Url()),
                           .protocol = GetParam(),
                           .query = {{"language", "Tiếng Việt&x=1"}},
                           .firstRetryMs = 20,
                           .longestRetryMs = 100}};
};

TEST_P(SocketIoTest, ExchangesEventsAndOutlastsTheHeartbeatTimeout) {
    const QJsonObject connection = server.connections[0];
    EXPECT_EQ(connection["protocol"].toInt(), int(GetParam()));
    EXPECT_EQ(connection["connected"].toString(), client.Id());
    EXPECT_EQ(connection["query"]["language"].toString(), "Tiếng Việt&x=1");

    // This wait is meant to run out: a true result would mean that the client had reconnected.
    EXPECT_FALSE(WaitForNetwork([&] { return reconnectings > 0; }, 2.5f));

    client.Emit("up", R"({"n":1})");
    server.Emit("down", R"({"n":2})");
    ASSERT_TRUE(Reaches(server.events, 1) && Reaches(received, 1));
    EXPECT_EQ(server.events[0], QJsonObject({{"event", "up"}, {"data", QJsonObject{{"n", 1}}}}));
    EXPECT_EQ(received[0], R"(down {"n":2})");
}

TEST_P(SocketIoTest, IgnoresGarbageAndOtherNamespaces) {
    for (const char* packet : {"", "9", "2", "2[", "2[]", "2[7]", "2{}", "0", R"(2x["x",{}])"}) server.SendRaw(packet);
    for (const char* packet : {R"(2/other,["x",{}])", R"(2/other,7["x",{}])", "2/other", "1/other,", "4/other,{}"})
        server.SendRaw(packet);
    // Nesting this deep would exhaust the stack of a parser that recursed without a limit.
    server.SendRaw("2" + QString(100'000, '['));
    // Messages arrive in order, so once this event is received the packets before it have been
    // dealt with.
    server.Emit("last", "{}");

    ASSERT_TRUE(Reaches(received, 1));
    EXPECT_EQ(received, QStringList{"last {}"});
    EXPECT_EQ(reconnectings, 0);
}

TEST_P(SocketIoTest, ComesBackAfterADropAnOversizedMessageAndAFrozenServer) {
    server.DropConnections();
    ASSERT_TRUE(IsConnection(2));
    EXPECT_EQ(reconnectings, 1);

    server.SendRaw(QString(1'000'000, '2'));
    ASSERT_TRUE(IsConnection(3));

    server.Freeze();
    ASSERT_TRUE(WaitForNetwork([&] { return !client.IsOpen(); }));
    // With the server stopped, attempts keep failing. Waiting for two more announcements shows
    // that the client does not give up after one.
    server.Stop();
    const int failuresSoFar = reconnectings;
    ASSERT_TRUE(WaitForNetwork([&] { return reconnectings > failuresSoFar + 1; }));
    server.Start();
    EXPECT_TRUE(IsConnection(4));
}

INSTANTIATE_TEST_SUITE_P(BothProtocols, SocketIoTest,
                         testing::Values(SocketIoClient::Protocol::V3, SocketIoClient::Protocol::V4),
                         [](const auto& info) { return "V" + std::to_string(int(info.param)); });

}  // namespace
