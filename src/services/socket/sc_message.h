#pragma once

#include <QString>

namespace VelNet {

/// Carries out a message from the event service. One that cannot be read is logged and has no effect; one that asks
/// nothing of the game, such as the receipt of a log, is only traced.
void ReceiveServerMessage(const QString& event, const QString& json);

}  // namespace VelNet
