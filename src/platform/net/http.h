#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <map>

#include "platform/engine/callback.h"

class QNetworkAccessManager;

enum class HttpMethod { Get, Put, Post };

struct HttpRequest {
    /// Far above any reply of the back ends, and small enough to be parsed within a frame.
    static constexpr qint64 kMaxTextBytes = 256 * 1024;
    static constexpr qint64 kMaxPictureBytes = 2 * 1024 * 1024;

    HttpMethod method = HttpMethod::Get;
    QString url;
    QByteArray body = {};  ///< JSON; sent with PUT and POST.
    qint64 maxReplyBytes = kMaxTextBytes;
};

struct HttpResponse {
    int status = 0;  ///< 0 when no whole response arrived: refused, timed out, cut short or too large.
    QByteArray body = {};
    QString error = {};  ///< Empty on success. It never holds the address, which may carry a token.

    bool Answered() const { return status != 0; }
    bool Ok() const { return status >= 200 && status < 300; }
    QString Text() const { return QString::fromUtf8(body); }
};

/// Runs HTTP requests within limits of time and size. Each is answered exactly once, on a later turn of the main loop.
/// A redirect is followed only to the same scheme, host and port; one elsewhere ends the request as a failure.
class Http : public QObject {
public:
    /// Answers a request whose `url` is the path and query that follow the served address.
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    static Http& Instance();

    void Send(const HttpRequest& request, Callback<HttpResponse> done);
    void Get(const QString& url, Callback<HttpResponse> done);

    /// Has the requests under `baseUrl` answered inside this process.
    void Serve(const QString& baseUrl, Handler handler);

    /// Makes a text safe as one segment of a path or one value of a query.
    static QString Escape(const QString& text);

    /// The address in a setting, ending in "/" so that paths can follow it. Empty when the setting is.
    static QString BaseUrl(const QString& settingKey);

    static bool IsWebAddress(const QString& url);

private:
    void SendOverNetwork(const HttpRequest& request, Callback<HttpResponse> done);

    QNetworkAccessManager* network_ = nullptr;  // Made on first use, so that an offline game opens no socket.
    std::map<QString, Handler> handlers_;
};
