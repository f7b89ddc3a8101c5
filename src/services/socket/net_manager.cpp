/*
 * Runs the socket connection to the event service. Start opens the socket, and Register sends
 * CSInitSession once there is both a connection and a device id; StartSession then marks the
 * session as begun and empties the queue. Until that, ordinary messages are dropped with a
 * warning, while important ones are kept in queueImportantMessage_ and mirrored to a file that
 * outlives the run. A reconnect ends the session, so registration and StartSession have to follow
 * again.
 */
#include "services/socket/net_manager.h"

#include "platform/device/device.h"
#include "platform/engine/clock.h"
#include "platform/engine/world.h"
#include "platform/net/socket_io_client.h"
#include "platform/storage/file_utility.h"
#include "platform/storage/settings.h"
#include "services/logging/blank_tokens.h"
#include "services/socket/account_manager.h"
#include "services/socket/sc_message.h"

namespace VelNet {
namespace {

constexpr auto kQueueFile = "ImportantMessage";
constexpr int kSecondsPerHour = 3600;

// The time zone goes out in whole hours, so an offset of 25200 seconds is sent as "7".
QMap<QString, QString> ConnectionQuery() {
    return {{"version", Device::Instance().AppVersion()},
            {"platform", "android"},
            {"timezone", QString::number(Clock::Now().offsetFromUtc() / kSecondsPerHour)},
            {"language", Device::Instance().SystemLanguage()},
            {"code", QString::number(AccountManager::Instance().Code())}};
}

SocketIoClient::Protocol ChosenProtocol() {
    using enum SocketIoClient::Protocol;
    return Settings::Number("socketProtocol") == int(V3) ? V3 : V4;
}

}  // namespace

NetManager& NetManager::Instance() {
    return World::Local<NetManager>();
}

NetManager::NetManager() = default;
NetManager::~NetManager() = default;

void NetManager::Start(const QUrl& uri) {
    uri_ = uri;
    isSessionStarted_ = false;
    socket_ = std::make_unique<SocketIoClient>(
        SocketIoClient::Options{.url = uri, .protocol = ChosenProtocol(), .query = ConnectionQuery()});
    Listen();
    socket_->Open();
    if (!AccountManager::Instance().DeviceId()) {
        Device::Instance().RequestAdvertisingId({this, &NetManager::OnAdvertisingId});
    }
}

void NetManager::Destroy() {
    Instance().socket_.reset();
}

void NetManager::Send(const CSMessage& message, bool isImportant) {
    // Comes before the socket test, so important messages are stored even when there is no socket.
    if (isImportant && !IsOnline()) return Enqueue(message);
    if (!socket_) return;  // The service is switched off, which is nothing to warn of.

    Log::Info("Send " + message.event + ' ' + BlankTokens(message.json));
    // The registration has to pass before the session exists, since it is sent while
    // isSessionStarted_ is still false.
    if (IsOnline() || message.event == CSInitSession::kEvent) {
        socket_->Emit(message.event, message.json);
    } else {
        Log::Warning("<color=#0092cc>PellarSDK: Not online</color>");
    }
}

void NetManager::StartSession() {
    // Must be set first, or Send would find the manager offline and not emit the queued messages.
    isSessionStarted_ = true;
    LoadQueue();
    // The exchange empties the member before the loop, so SaveQueue does not write the sent
    // messages back for the next session to repeat.
    for (const CSMessage& message : std::exchange(queueImportantMessage_, {})) Send(message);
    SaveQueue();
}

bool NetManager::IsOnline() const {
    return isSessionStarted_ && socket_ && socket_->IsOpen();
}

void NetManager::Listen() {
    const auto trace = [this](auto signal, const char* line) {
        connect(socket_.get(), signal, this, [line] { Log::Info(line); });
    };
    trace(&SocketIoClient::Disconnected, "OnDisconnect");
    trace(&SocketIoClient::Failed, "OnError");
    trace(&SocketIoClient::Reconnecting, "Reconnecting");
    trace(&SocketIoClient::ReconnectAttempted, "ReconnectAttempt");
    trace(&SocketIoClient::Reconnected, "Reconnected");

    connect(socket_.get(), &SocketIoClient::Connected, this, &NetManager::OnServerConnect);
    connect(socket_.get(), &SocketIoClient::Reconnecting, this, [this] { isSessionStarted_ = false; });
    connect(socket_.get(), &SocketIoClient::EventReceived, this, &ReceiveServerMessage);
}

void NetManager::OnServerConnect() {
    Log::Info("Connected");
    socket_->SetQueryParameter("session", socket_->Id());
    Register();
}

void NetManager::OnAdvertisingId(const std::optional<QString>& id) {
    // A substitute text is stored when there is no id, because Register waits for a device id and
    // would otherwise not send.
    AccountManager::Instance().SetDeviceId(id.value_or("UnSupported"));
    Register();
}

// It takes both a connection and a device id, and either may come last.
void NetManager::Register() {
    if (socket_ && socket_->IsOpen() && AccountManager::Instance().DeviceId()) Send(CSMessage::Of(CSInitSession()));
}

void NetManager::Enqueue(const CSMessage& message) {
    // An empty queue may only mean that nothing was loaded yet; saving without this would
    // overwrite messages left in the file by an earlier run.
    if (queueImportantMessage_.empty()) LoadQueue();
    queueImportantMessage_.push_back(message);
    SaveQueue();
}

void NetManager::LoadQueue() {
    const QByteArray text = FileUtility::ReadBytes(kQueueFile);
    if (text.isEmpty()) return;
    // Parsing into a separate vector leaves the queue as it was when the file is unreadable.
    if (std::vector<CSMessage> saved; FromJson(text, saved)) {
        queueImportantMessage_ = std::move(saved);
    } else {
        Log::Error("Error read file");
    }
}

void NetManager::SaveQueue() const {
    if (FileUtility::SaveFile(kQueueFile, ToJson(queueImportantMessage_))) return;
    Log::Error(QString("Exception caught in process: could not write ") + kQueueFile);
}

}  // namespace VelNet
