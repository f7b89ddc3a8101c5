/*
 * Answers a request from a handler in this process when its address begins with a served base, and
 * over the network otherwise. `Send` makes that choice; a network request becomes a Qt reply with
 * an `HttpTransfer` as its child, which gathers the body, aborts past the limit of time or size,
 * and builds the response once Qt reports the end. Timeouts, oversized replies and lost
 * connections come back as status 0 with an error text.
 */
#include "platform/net/http.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

#include "platform/engine/world.h"
#include "platform/storage/settings.h"

namespace {

/// Follows one reply to its end, and cuts it off when it is too slow or too large.
class HttpTransfer : public QObject {
public:
    HttpTransfer(QNetworkReply* reply, qint64 maxBytes, Callback<HttpResponse> done)
        : QObject(reply), reply_(reply), maxBytes_(maxBytes), done_(std::move(done)) {
        // The one byte above the limit lets an oversized reply show itself: with a limit of 100,
        // 101 bytes can arrive and fail the test in `Read`.
        reply->setReadBufferSize(maxBytes + 1);
        connect(reply, &QNetworkReply::readyRead, this, &HttpTransfer::Read);
        connect(reply, &QNetworkReply::finished, this, &HttpTransfer::Finish);
        const int timeoutMs = Settings::Number("httpTimeoutMs");
        // Counts from the start of the request; arriving data does not extend it.
        QTimer::singleShot(timeoutMs, this, [this] { Abort("Request timeout"); });
    }

private:
    void Read() {
        body_ += reply_->readAll();
        if (body_.size() > maxBytes_) Abort("Response too large");
    }

    void Abort(const QString& reason) {
        // Set first, because `abort` emits `finished` before it returns, and `Outcome` then reads
        // the reason.
        abortReason_ = reason;
        reply_->abort();
    }

    void Finish() {
        reply_->disconnect(this);
        // Deferred, since a signal of the reply is still being delivered. The transfer goes with
        // its parent.
        reply_->deleteLater();
        done_(Outcome());
    }

    HttpResponse Outcome() const {
        if (!abortReason_.isEmpty()) return {.error = abortReason_};

        // Qt numbers the failures of the connection below those that a server reports in a status line.
        const bool broken =
            reply_->error() != QNetworkReply::NoError && reply_->error() < QNetworkReply::ContentAccessDenied;
        const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // A reply cut off after its status line counts as broken, so that half a body does not
        // pass for a 200. A 404 is not broken and keeps its status and body.
        if (broken || status == 0) return {.error = FailureText()};

        HttpResponse response{.status = status, .body = body_};
        if (!response.Ok()) {
            const QString phrase = reply_->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
            // Without a reason phrase, as in HTTP/2, trimming leaves "HTTP 404" with no trailing
            // space.
            response.error = QString("HTTP %1 %2").arg(status).arg(phrase).trimmed();
        }
        return response;
    }

    QString FailureText() const {
        if (reply_->error() == QNetworkReply::NoError) return "No response";
        return reply_->errorString().remove(reply_->url().toString());
    }

    QNetworkReply* reply_;
    qint64 maxBytes_;
    Callback<HttpResponse> done_;
    QByteArray body_;
    QString abortReason_;
};

QNetworkReply* StartRequest(QNetworkAccessManager& network, const HttpRequest& request) {
    QNetworkRequest outgoing{QUrl(request.url)};
    // A redirect elsewhere would hand our body to a host we never chose, or take its answer as our server's.
    outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    if (request.method == HttpMethod::Get) return network.get(outgoing);

    outgoing.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    return request.method == HttpMethod::Put ? network.put(outgoing, request.body)
                                             : network.post(outgoing, request.body);
}

}  // namespace

Http& Http::Instance() {
    return World::Local<Http>();
}

void Http::Send(const HttpRequest& request, Callback<HttpResponse> done) {
    // Handlers come before the address check, so a served base need not be a web address.
    for (const auto& [baseUrl, handler] : handlers_) {
        if (!request.url.startsWith(baseUrl)) continue;
        HttpRequest relative = request;
        // With "game/" served, "game/top?n=5" reaches the handler as "top?n=5". The handler runs
        // inside this call; only its answer is posted.
        relative.url = request.url.mid(baseUrl.size());
        done.Post(handler(relative));
        return;
    }
    if (IsWebAddress(request.url)) {
        SendOverNetwork(request, std::move(done));
    } else {
        done.Post({.error = "Not an http or https address"});
    }
}

void Http::Get(const QString& url, Callback<HttpResponse> done) {
    Send({.url = url}, std::move(done));
}

void Http::Serve(const QString& baseUrl, Handler handler) {
    handlers_[baseUrl] = std::move(handler);
}

QString Http::Escape(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString Http::BaseUrl(const QString& settingKey) {
    const QString url = Settings::Text(settingKey);
    return url.isEmpty() || url.endsWith('/') ? url : url + '/';
}

bool Http::IsWebAddress(const QString& url) {
    const QUrl address(url);
    return !address.host().isEmpty() && (address.scheme() == "http" || address.scheme() == "https");
}

void Http::SendOverNetwork(const HttpRequest& request, Callback<HttpResponse> done) {
    if (!network_) network_ = new QNetworkAccessManager(this);
    new HttpTransfer(StartRequest(*network_, request), request.maxReplyBytes, std::move(done));
}
