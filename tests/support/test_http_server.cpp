/*
 * Answers each request from the replies set for its path, or else from `handler`, and notes what
 * was asked. The single missing-route handler receives everything, as no routes are registered. A
 * stored location turns the answer into a redirect, which carries no body.
 */
#include "support/test_http_server.h"

TestHttpServer::TestHttpServer() {
    server_.setMissingHandler([this](const QHttpServerRequest& incoming, QHttpServerResponder&& responder) {
        const Answer answer = AnswerTo(incoming);
        const auto status = QHttpServerResponder::StatusCode(answer.response.status);
        if (answer.location.isEmpty())
            responder.write(answer.response.body, "application/json", status);
        else
            responder.write({{"Location", answer.location}}, status);
    });
    // Without a port given, the system picks a free one, and `listen` returns it.
    url_ = QString("http://127.0.0.1:%1/").arg(server_.listen(QHostAddress::LocalHost));
}

void TestHttpServer::Reply(const QString& path, const QByteArray& body, int status) {
    replies_[path] = {{status, body}};
}

void TestHttpServer::Redirect(const QString& path, const QString& location, int status) {
    replies_[path] = {{status}, location.toUtf8()};
}

TestHttpServer::Answer TestHttpServer::AnswerTo(const QHttpServerRequest& incoming) {
    using Method = QHttpServerRequest::Method;
    HttpRequest request;
    if (incoming.method() == Method::Put) request.method = HttpMethod::Put;
    if (incoming.method() == Method::Post) request.method = HttpMethod::Post;
    // Dropping the leading slash leaves "users/login?id=1", the form that `requests` shows.
    request.url = QString::fromLatin1(incoming.url().toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority).mid(1));
    request.body = incoming.body();

    // The list has to follow the order of `HttpMethod`'s values.
    const QString verb = QStringList{"GET", "PUT", "POST"}[int(request.method)];
    requests.append((verb + ' ' + request.url + ' ' + QString::fromUtf8(request.body)).trimmed());
    lastContentType = incoming.value("Content-Type");

    // Cuts off the query, so a reply set for "users" also answers "users?id=1".
    const QString path = request.url.section('?', 0, 0);
    if (replies_.contains(path)) return replies_[path];
    return {handler ? handler(request) : HttpResponse{200}};
}
