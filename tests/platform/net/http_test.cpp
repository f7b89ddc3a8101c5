/*
 * Checks the HTTP client against small servers on the local machine: what it sends, how it reports
 * failure, which redirects it follows and when it must stay silent. Most tests go through Fetch,
 * which sends one request and returns its answer. Test servers record the requests they get, so a
 * test can also prove that something was not sent.
 */
#include "platform/net/http.h"

#include <QTcpServer>
#include <QTcpSocket>

#include "support/online_test.h"
#include "support/test_http_server.h"

namespace {

class HttpTest : public OnlineTest {
protected:
    // Insists that the callback does not run inside Send and that it runs exactly once: the five
    // extra steps give a second answer the chance to show up. Without any answer, at(0) throws, so
    // no empty response is passed on.
    HttpResponse Fetch(const HttpRequest& request) {
        std::vector<HttpResponse> answers;
        Http::Instance().Send(request, {Owner(), [&](const HttpResponse& answer) { answers.push_back(answer); }});
        EXPECT_TRUE(answers.empty()) << "answered inside the request";
        EXPECT_TRUE(Reaches(answers, 1));
        Step(5);
        EXPECT_EQ(answers.size(), 1u);
        return answers.at(0);
    }

    TestHttpServer server;
};

TEST_F(HttpTest, SendsJsonAndReportsTheStatus) {
    server.Reply("ok", "ĐÃ XONG");
    server.Reply("broken", "why", 500);

    EXPECT_EQ(Fetch({HttpMethod::Put, server.Url() + "ok?a=1", "{}"}).Text(), "ĐÃ XONG");
    EXPECT_EQ(server.lastContentType, "application/json");

    const HttpResponse failure = Fetch({HttpMethod::Post, server.Url() + "broken?access_token=secret", "[]"});
    EXPECT_EQ(failure.status, 500);
    EXPECT_EQ(failure.Text(), "why");
    // The error names the status but not the address, whose query holds a token.
    EXPECT_EQ(failure.error, "HTTP 500 Internal Server Error");
    EXPECT_EQ(server.requests, QStringList({"PUT ok?a=1 {}", "POST broken?access_token=secret []"}));
}

TEST_F(HttpTest, AMisbehavingServerEndsInOneFailure) {
    // A short timeout, so the cases in which the server neither finishes nor hangs up end quickly.
    RestartWith({{"httpTimeoutMs", 300}});
    const QByteArray ok = "HTTP/1.1 200 OK\r\n";
    // The garbage begins with a zero byte, so its length is given; otherwise QByteArray would stop
    // there and be empty. The oversized body is one byte over the limit and announces no length,
    // so the client has to notice while reading.
    const struct {
        const char* name;
        QByteArray reply;
        bool hangsUp;
    } cases[] = {
        {"silent", "", false},
        {"hangs up at once", "", true},
        {"garbage", QByteArray("\x00\xff not http\r\n\r\n", 15), true},
        {"stalls in the body", ok + "Content-Length: 100\r\n\r\nhalf", false},
        {"closes in the body", ok + "Content-Length: 100\r\n\r\nhalf", true},
        {"oversized", ok + "\r\n" + QByteArray(HttpRequest::kMaxTextBytes + 1, 'x'), true},
        {"redirects to a file", "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n",
         true},
    };
    for (const auto& misbehaviour : cases) {
        QTcpServer rogue;
        ASSERT_TRUE(rogue.listen(QHostAddress::LocalHost));
        QObject::connect(&rogue, &QTcpServer::newConnection, [&] {
            QTcpSocket* peer = rogue.nextPendingConnection();
            QObject::connect(peer, &QTcpSocket::readyRead, [&misbehaviour, peer] {
                peer->write(misbehaviour.reply);
                // The socket sends what is still buffered before it closes, so the peer's reply is
                // not cut short here.
                if (misbehaviour.hangsUp) peer->disconnectFromHost();
            });
        });

        const HttpResponse response = Fetch({.url = QString("http://127.0.0.1:%1/?t=secret").arg(rogue.serverPort())});
        EXPECT_FALSE(response.Ok()) << misbehaviour.name;
        EXPECT_FALSE(response.error.isEmpty()) << misbehaviour.name;
        // The query of the address must not turn up in the error text.
        EXPECT_FALSE(response.error.contains("secret")) << misbehaviour.name;
    }
}

TEST_F(HttpTest, FollowsRedirectsOnlyWithinTheOrigin) {
    // It runs on the same host but on another port, which makes it another origin.
    TestHttpServer elsewhere;
    server.Reply("here", "ours");
    server.Redirect("moved", server.Url() + "here");
    server.Redirect("relative", "/here", 308);
    server.Redirect("away", elsewhere.Url() + "here");

    EXPECT_EQ(Fetch({HttpMethod::Put, server.Url() + "moved", "{}"}).Text(), "ours");
    EXPECT_EQ(Fetch({.url = server.Url() + "relative"}).Text(), "ours");
    // The redirected PUT arrives as a PUT with its body, not turned into a GET.
    EXPECT_TRUE(server.requests.contains("PUT here {}"));
    for (const HttpMethod method : {HttpMethod::Get, HttpMethod::Put, HttpMethod::Post}) {
        const HttpResponse answer = Fetch({method, server.Url() + "away", R"({"nickname":"Ann"})"});
        // The redirect itself does not count as an answer, whatever the method, and the check
        // below shows that the nickname never left for the other server.
        EXPECT_FALSE(answer.Answered()) << int(method);
        EXPECT_FALSE(answer.error.isEmpty()) << int(method);
    }
    EXPECT_TRUE(elsewhere.requests.isEmpty());
}

TEST_F(HttpTest, RefusedAndNonWebAddressesGetNoAnswer) {
    // Nothing is expected to listen on port 1, and the others are no web addresses. Fetch still
    // demands its one answer after the call, so even an address refused at sight must not report
    // back inside Send.
    for (const char* url : {"http://127.0.0.1:1/", "file:///etc/passwd", "qrc:/Settings/defaults.json", "17", ""}) {
        EXPECT_FALSE(Fetch({.url = url}).Answered()) << url;
    }
}

TEST_F(HttpTest, ARequestInFlightOutlivesNeitherItsOwnerNorTheWorld) {
    int answers = 0;
    {
        // The owner dies at the end of this block with its request still under way.
        QObject shortLived;
        Http::Instance().Get(server.Url(), {&shortLived, [&](const HttpResponse&) { ++answers; }});
    }
    // A full exchange with the same server gives the dropped request time to come back, so a late
    // call would be counted.
    EXPECT_TRUE(Fetch({.url = server.Url()}).Ok());

    Http::Instance().Get(server.Url(), {Owner(), [&](const HttpResponse&) { ++answers; }});
    Restart();
    EXPECT_TRUE(Fetch({.url = server.Url()}).Ok());
    EXPECT_EQ(answers, 0);
}

}  // namespace
