#pragma once

#include <QJsonObject>
#include <QProcess>

/// A real Socket.IO server on loopback: "socket_server/server.js", run by Node.js.
class TestSocketServer {
public:
    TestSocketServer();
    ~TestSocketServer() { Stop(); }

    /// After a `Stop`, it listens on the same port again.
    void Start();
    void Stop();
    QString Url() const { return QString("http://127.0.0.1:%1/publish/").arg(port_); }

    void Emit(const QString& event, const QByteArray& json);
    /// Sends a Socket.IO packet as it stands.
    void SendRaw(const QString& packet) { Command({{"raw", packet}}); }
    void DropConnections() { Command({{"drop", true}}); }
    /// Stops answering, with its connections left open.
    void Freeze();

    /// Each holds "connected" (the socket's id), "protocol" and "query".
    QList<QJsonObject> connections;
    /// Each holds "event" and "data".
    QList<QJsonObject> events;

private:
    void Command(const QJsonObject& command);
    void ReadReports();

    QProcess process_;
    int port_ = 0;
};
