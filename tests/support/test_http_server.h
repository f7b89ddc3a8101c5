#pragma once

#include <QHttpServer>
#include <QMap>

#include "platform/net/http.h"

/// A real HTTP server on loopback that notes what it is asked.
class TestHttpServer {
public:
    TestHttpServer();

    /// The base address, ending in "/".
    QString Url() const { return url_; }

    /// Sets the answer to one path, whatever its query.
    void Reply(const QString& path, const QByteArray& body, int status = 200);
    /// Sends the requests of one path to `location`, an address or a path of this server.
    void Redirect(const QString& path, const QString& location, int status = 307);
    /// Answers the other paths. Without it they get an empty 200.
    Http::Handler handler;

    /// Each request as "PUT users/login", followed by a blank and its body if it has one.
    QStringList requests;
    QByteArray lastContentType;

private:
    struct Answer {
        HttpResponse response;
        QByteArray location = {};
    };
    Answer AnswerTo(const QHttpServerRequest& incoming);

    QHttpServer server_;
    QString url_;
    QMap<QString, Answer> replies_;
};
