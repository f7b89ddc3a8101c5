/*
 * Stores the configuration as JSON text under one preference key and parses it again at each
 * `Config` call, with no copy held in memory.
 */
#include "services/socket/remote_config_manager.h"

#include "platform/storage/preferences.h"

namespace VelNet {

RemoteConfigData RemoteConfigManager::Config() {
    RemoteConfigData stored;
    if (FromJson(Preferences::Instance().GetString(REMOTE_CONFIG_KEY).toUtf8(), stored)) return stored;
    SetConfig({});
    return {};
}

void RemoteConfigManager::SetConfig(const RemoteConfigData& config) {
    Preferences::Instance().SetString(REMOTE_CONFIG_KEY, QString::fromUtf8(ToJson(config)));
}

}  // namespace VelNet
