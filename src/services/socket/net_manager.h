#pragma once

#include <QObject>
#include <QUrl>

#include "services/socket/cs_message.h"

class SocketIoClient;

namespace VelNet {

/// The client of the event service. Each connection registers the installation, and the service's answer starts the
/// session in which logs may be sent.
class NetManager : public QObject {
public:
    static NetManager& Instance();

    NetManager();
    ~NetManager() override;

    void Start(const QUrl& uri);
    void Restart() { Start(uri_); }
    /// Closes the connection, until the next `Start`.
    static void Destroy();

    /// Outside a session an important message waits on disk for the next one, and any other is dropped.
    void Send(const CSMessage& message, bool isImportant = false);
    /// Sends the messages that have waited.
    void StartSession();
    bool IsOnline() const;

private:
    void Listen();
    void OnServerConnect();
    void OnAdvertisingId(const std::optional<QString>& id);
    void Register();
    void Enqueue(const CSMessage& message);
    void LoadQueue();
    void SaveQueue() const;

    std::vector<CSMessage> queueImportantMessage_;
    std::unique_ptr<SocketIoClient> socket_;
    QUrl uri_;
    bool isSessionStarted_ = false;
};

}  // namespace VelNet
