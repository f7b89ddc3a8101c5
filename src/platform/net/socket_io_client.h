#pragma once

#include <QMap>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

/// A Socket.IO connection to a server's default namespace over a WebSocket. Once opened, it keeps itself alive with
/// the protocol's heartbeat and reconnects without end.
class SocketIoClient : public QObject {
    Q_OBJECT
public:
    /// The Engine.IO revision. In 3 the client pings and the server opens the namespace; in 4 it is the reverse.
    enum class Protocol { V3 = 3, V4 = 4 };

    struct Options {
        QUrl url;  ///< http(s) or ws(s), with the endpoint's path.
        Protocol protocol = Protocol::V4;
        QMap<QString, QString> query;
        int connectTimeoutMs = 20'000;
        int firstRetryMs = 1'000;  ///< Doubles with each failed attempt.
        int longestRetryMs = 5'000;
    };

    explicit SocketIoClient(Options options);
    ~SocketIoClient() override;

    void Open();
    bool IsOpen() const { return state_ == State::Open; }
    const QString& Id() const { return id_; }

    /// Takes effect from the next connection on.
    void SetQueryParameter(const QString& name, const QString& value) { options_.query[name] = value; }

    /// Sends an event with one JSON argument. While the socket is not open, the event is dropped.
    void Emit(const QString& event, const QString& argumentJson);

signals:
    void Connected();
    void Disconnected();
    void Failed();
    /// The connection is down and a new attempt has been scheduled.
    void Reconnecting();
    void ReconnectAttempted();
    void Reconnected();
    /// `argumentJson` is empty when the event's first argument is not an object.
    void EventReceived(const QString& event, const QString& argumentJson);

private:
    enum class State { Closed, Connecting, Open };

    QUrl Address() const;
    void OnFrame(const QString& frame);
    void OnHandshake(const QString& json);
    void OnPacket(const QString& packet);
    void OnNamespaceOpened(const QString& json);
    void OnEvent(const QString& body);
    void Fail();
    void Reconnect();
    void DiscardSocket();

    Options options_;
    State state_ = State::Closed;
    QWebSocket* socket_ = nullptr;
    QString id_;
    int retryMs_ = 0;  // 0 unless reconnecting.
    QTimer silence_;   // Runs out when the server has said nothing for too long.
    QTimer ping_;
    QTimer retry_;
};
