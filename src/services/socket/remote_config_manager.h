#pragma once

#include "platform/storage/record.h"

namespace VelNet {

struct RemoteConfigData {
    float coinUpdateLevelBase = 0;
    RECORD(coinUpdateLevelBase)
};

/// Keeps the configuration that the event service last sent in the preference store.
namespace RemoteConfigManager {

inline constexpr auto REMOTE_CONFIG_KEY = "pellar_sc_remote_config";

/// With none stored, or an unreadable one, the defaults are stored and returned.
RemoteConfigData Config();
void SetConfig(const RemoteConfigData& config);

}  // namespace RemoteConfigManager
}  // namespace VelNet
