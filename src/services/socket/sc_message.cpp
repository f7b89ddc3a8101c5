/*
 * Matches an event name to a message type, fills a value of that type from the JSON and calls its
 * `OnData`, which applies the content to the session, the log switches, the stored configuration
 * or the running game. The types share no base class: `ReadAndRun` needs just a record that
 * `FromJson` can fill and an `OnData` method.
 */
#include "services/socket/sc_message.h"

#include "services/logging/blank_tokens.h"
#include "services/socket/account_manager.h"
#include "services/socket/dictionary_utils.h"
#include "services/socket/log_config.h"
#include "services/socket/net_manager.h"
#include "services/socket/remote_config_manager.h"

namespace VelNet {
namespace {

struct SCInitSession {
    enum class Status { SUCCESS, ERROR };

    Status status = Status::SUCCESS;
    QString message;
    int code = 0;
    RECORD(status, message, code)

    void OnData() const {
        if (status == Status::ERROR) {
            Log::Error("SCInitSession: " + message);
            return;
        }
        // The code is set first, since `StartSession` sends the messages that have waited.
        AccountManager::Instance().SetCode(code);
        NetManager::Instance().StartSession();
    }
};

/// A switch that the message leaves out goes off.
struct SCClientConfig {
    bool logAd = false;
    bool logLevel = false;
    bool logInapp = false;
    bool logResource = false;
    bool logTimeLoadGame = false;
    bool logSessionMode = false;
    RECORD(logAd, logLevel, logInapp, logResource, logTimeLoadGame, logSessionMode)

    void OnData() const {
        // The values are matched by position, so their order must follow that of the members of
        // `LogConfig`.
        LogConfig::Instance() = {logAd, logLevel, logInapp, logResource, logTimeLoadGame, logSessionMode};
    }
};

struct SCRemoteConfig {
    std::optional<RemoteConfigData> remoteConfigData;
    QMap<QString, QString> mapKeyValue;
    RECORD(remoteConfigData, mapKeyValue)

    void OnData() {
        // Without this record the map is ignored too.
        if (!remoteConfigData) return;
        // Decoding comes before storing, so a failure leaves the stored configuration as it was.
        if (const ReadResult read = DictionaryUtils::Decode(*remoteConfigData, mapKeyValue); !read) {
            Log::Error("SCRemoteConfig: " + read.error);
            return;
        }
        RemoteConfigManager::SetConfig(*remoteConfigData);
    }
};

struct SCForceClose {
    QString message;
    RECORD(message)

    void OnData() const { World::Current().Quit(); }
};

template <class Message>
void ReadAndRun(const QString& event, const QString& json) {
    Message message;
    if (const ReadResult read = FromJson(json.toUtf8(), message)) {
        // Runs only after a successful read, so a message that fails to parse is never applied in
        // part.
        message.OnData();
    } else {
        Log::Error("Unreadable " + event + ": " + read.error);
    }
}

}  // namespace

void ReceiveServerMessage(const QString& event, const QString& json) {
    Log::Info("Receive " + event + ' ' + BlankTokens(json));
    if (event == "sc_init_session") ReadAndRun<SCInitSession>(event, json);
    if (event == "sc_client_config") ReadAndRun<SCClientConfig>(event, json);
    if (event == "sc_remote_config") ReadAndRun<SCRemoteConfig>(event, json);
    if (event == "sc_force_close") ReadAndRun<SCForceClose>(event, json);
}

}  // namespace VelNet
