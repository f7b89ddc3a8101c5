#pragma once

#include <QUrl>

#include "shell/core/mono_singleton.h"

namespace VelNet {

/// Connects to the event service when the game starts, if the setting "eventSocket" names one.
class NetMonobehavior : public MonoSingleton<NetMonobehavior> {
public:
    /// The setting, completed with the service's usual scheme, port and path. Empty when the setting is.
    static QUrl Uri();

protected:
    void Start() override;
};

}  // namespace VelNet
