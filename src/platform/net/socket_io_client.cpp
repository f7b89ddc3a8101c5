/*
 * Holds a Socket.IO connection over a web socket and replaces it after a loss. `Open` creates the
 * socket, the server's handshake sets the heartbeat, and the connect packet of the default
 * namespace makes the state `Open`; from then on `Emit` sends and `OnEvent` raises what arrives.
 * One timer, `silence_`, limits both the wait for a connection and the quiet within it. Losses
 * meet in `Reconnect`, which discards the socket and starts `retry_`, whose timeout calls `Open`
 * again.
 */
#include "platform/net/socket_io_client.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <optional>

#include "platform/net/http.h"

namespace {

// A frame is an Engine.IO type and its data. The data of a message frame is a Socket.IO type and its JSON.
constexpr char16_t kFrameOpen = u'0';
constexpr char16_t kFrameClose = u'1';
constexpr char16_t kFramePing = u'2';
constexpr char16_t kFramePong = u'3';
constexpr char16_t kFrameMessage = u'4';

constexpr char16_t kPacketConnect = u'0';
constexpr char16_t kPacketDisconnect = u'1';
constexpr char16_t kPacketEvent = u'2';
constexpr char16_t kPacketError = u'4';

// Bounds on the heartbeat that a server may ask for.
constexpr int kShortestBeatMs = 50;
constexpr int kLongestBeatMs = 300'000;
constexpr int kUsualBeatMs = 25'000;

QString MessageFrame(char16_t packetType, const QString& json = {}) {
    // An event with the list `["hi",{}]` becomes `42["hi",{}]`.
    return QString(QChar(kFrameMessage)) + QChar(packetType) + json;
}

/// What follows the type of a packet for the default namespace; nothing for a packet of any other. A namespace is
/// named after the type and ends at a comma ("2/chat,[...]"), and the default one goes unnamed or is named "/".
std::optional<QString> DefaultNamespaceBody(const QString& afterType) {
    if (!afterType.startsWith('/')) return afterType;
    const qsizetype comma = afterType.indexOf(',');
    // Without a comma, `left(-1)` yields the whole text: "/" alone passes with an empty body,
    // while "/chat" is turned away.
    if (afterType.left(comma) != "/") return std::nullopt;
    return comma < 0 ? QString() : afterType.mid(comma + 1);
}

int BeatMs(const QJsonValue& value) {
    // A missing or non-numeric value gives 25,000; 10 is raised to 50, and 1,000,000 is lowered to
    // 300,000.
    return std::clamp(value.toInt(kUsualBeatMs), kShortestBeatMs, kLongestBeatMs);
}

QString CompactText(const QJsonDocument& document) {
    return QString::fromUtf8(document.toJson(QJsonDocument::Compact));
}

}  // namespace

SocketIoClient::SocketIoClient(Options options) : options_(std::move(options)) {
    silence_.setSingleShot(true);
    retry_.setSingleShot(true);
    connect(&silence_, &QTimer::timeout, this, &SocketIoClient::Fail);
    // `ping_` runs only between a handshake and `DiscardSocket`, so `socket_` is set whenever it
    // fires.
    connect(&ping_, &QTimer::timeout, this, [this] { socket_->sendTextMessage(QChar(kFramePing)); });
    connect(&retry_, &QTimer::timeout, this, [this] {
        emit ReconnectAttempted();
        Open();
    });
}

SocketIoClient::~SocketIoClient() {
    // The socket is a child and is destroyed after this class's own members; a signal from it must
    // not reach them then.
    if (socket_) socket_->disconnect(this);
}

void SocketIoClient::Open() {
    if (state_ != State::Closed) return;
    state_ = State::Connecting;
    // A call made during the wait for a retry takes that retry's place.
    retry_.stop();

    socket_ = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    socket_->setMaxAllowedIncomingFrameSize(HttpRequest::kMaxTextBytes);
    socket_->setMaxAllowedIncomingMessageSize(HttpRequest::kMaxTextBytes);
    connect(socket_, &QWebSocket::textMessageReceived, this, &SocketIoClient::OnFrame);
    connect(socket_, &QWebSocket::disconnected, this, &SocketIoClient::Reconnect);
    connect(socket_, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, &SocketIoClient::Fail);
    // Started before opening, so that a server which never answers ends in `Fail` too.
    silence_.start(options_.connectTimeoutMs);
    socket_->open(Address());
}

void SocketIoClient::Emit(const QString& event, const QString& argumentJson) {
    // An event emitted while there is no open connection is dropped, not queued.
    if (!IsOpen()) return;
    // Going through an array quotes the name as JSON. `["say"]` loses its bracket, then gains the
    // argument: `["say",{"a":1}]`. The argument is inserted unchecked and must be one whole JSON
    // value.
    const QString openList = CompactText(QJsonDocument(QJsonArray{event})).chopped(1);
    socket_->sendTextMessage(MessageFrame(kPacketEvent, openList + ',' + argumentJson + ']'));
}

QUrl SocketIoClient::Address() const {
    QString query = QString("EIO=%1&transport=websocket").arg(static_cast<int>(options_.protocol));
    for (const auto& [name, value] : options_.query.asKeyValueRange()) {
        query += '&' + Http::Escape(name) + '=' + Http::Escape(value);
    }
    QUrl address = options_.url;
    address.setScheme(address.scheme() == "http" || address.scheme() == "ws" ? "ws" : "wss");
    // Replaces any query that the configured address already had.
    address.setQuery(query);
    return address;
}

void SocketIoClient::OnFrame(const QString& frame) {
    if (frame.isEmpty()) return;
    // Any frame proves the server alive, a pong included. Before the connection is open, frames do
    // not extend the wait.
    if (IsOpen()) silence_.start();

    const QString data = frame.mid(1);
    switch (frame.front().unicode()) {
        case kFrameOpen: OnHandshake(data); break;
        case kFrameClose: Reconnect(); break;
        case kFramePing: socket_->sendTextMessage(QChar(kFramePong) + data); break;
        case kFrameMessage: OnPacket(data); break;
        default: break;
    }
}

void SocketIoClient::OnHandshake(const QString& json) {
    if (IsOpen()) return;
    const QJsonObject handshake = QJsonDocument::fromJson(json.toUtf8()).object();
    id_ = handshake["sid"].toString();
    const int intervalMs = BeatMs(handshake["pingInterval"]);
    // An interval of 25,000 and a timeout of 20,000 allow 45 seconds of quiet. Later calls of
    // `start()` reuse this length.
    silence_.start(intervalMs + BeatMs(handshake["pingTimeout"]));

    // In protocol 3 the client pings and the server opens the default namespace unasked; in
    // protocol 4 the server pings and the client must ask for the namespace.
    if (options_.protocol == Protocol::V3) {
        ping_.start(intervalMs);
    } else {
        socket_->sendTextMessage(MessageFrame(kPacketConnect));
    }
}

void SocketIoClient::OnPacket(const QString& packet) {
    if (packet.isEmpty()) return;
    const std::optional<QString> body = DefaultNamespaceBody(packet.mid(1));
    if (!body) return;
    switch (packet.front().unicode()) {
        case kPacketConnect: OnNamespaceOpened(*body); break;
        case kPacketDisconnect: Reconnect(); break;
        case kPacketEvent: OnEvent(*body); break;
        case kPacketError: Fail(); break;
        default: break;
    }
}

void SocketIoClient::OnNamespaceOpened(const QString& json) {
    if (IsOpen()) return;
    // Protocol 4 gives the namespace an id of its own; protocol 3 keeps that of the handshake.
    id_ = QJsonDocument::fromJson(json.toUtf8())["sid"].toString(id_);
    // Set before the signals, so that a slot can already call `Emit`.
    state_ = State::Open;
    silence_.start();
    // A nonzero delay means that an attempt or a connection has failed since the last success.
    // Clearing it makes the next loss start from the shortest delay.
    if (std::exchange(retryMs_, 0) > 0) emit Reconnected();
    emit Connected();
}

void SocketIoClient::OnEvent(const QString& body) {
    // An acknowledgement number may come before the list.
    const auto isAsciiDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    // For `12["say",{}]` the list starts at 2.
    const qsizetype listStart = std::ranges::find_if_not(body, isAsciiDigit) - body.begin();
    const QJsonArray list = QJsonDocument::fromJson(body.mid(listStart).toUtf8()).array();
    // Text that is no JSON list parses to an empty array, whose first element is no string, so it
    // ends here.
    if (!IsOpen() || !list.at(0).isString()) return;
    const QJsonValue argument = list.at(1);
    emit EventReceived(list.at(0).toString(),
                       argument.isObject() ? CompactText(QJsonDocument(argument.toObject())) : QString());
}

void SocketIoClient::Fail() {
    emit Failed();
    Reconnect();
}

void SocketIoClient::Reconnect() {
    // One loss can be reported as both an error and a disconnection; the second report stops here.
    if (state_ == State::Closed) return;
    const bool wasOpen = IsOpen();
    DiscardSocket();
    // With bounds of 1000 and 5000, the delays run 1000, 2000, 4000, 5000, 5000.
    retryMs_ = std::clamp(retryMs_ * 2, options_.firstRetryMs, options_.longestRetryMs);
    // Started before the signals, so that a slot which calls `Open` at once cancels it.
    retry_.start(retryMs_);
    if (wasOpen) emit Disconnected();
    emit Reconnecting();
}

void SocketIoClient::DiscardSocket() {
    state_ = State::Closed;
    silence_.stop();
    ping_.stop();
    // Precedes `abort`, whose `disconnected` signal would otherwise lead back into `Reconnect`.
    socket_->disconnect(this);
    socket_->abort();
    // Deletion is deferred, as this may run inside one of the socket's own signals.
    std::exchange(socket_, nullptr)->deleteLater();
}
