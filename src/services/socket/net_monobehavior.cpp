/*
 * Completes the configured address, opens the connection with it and then asks the device for its
 * advertising identifier. With an empty setting `Start` returns before either step.
 */
#include "services/socket/net_monobehavior.h"

#include "platform/device/device.h"
#include "platform/storage/settings.h"
#include "services/socket/account_manager.h"
#include "services/socket/net_manager.h"

namespace VelNet {
namespace {

constexpr int kServicePort = 12244;
constexpr auto kServicePath = "/publish/";

}  // namespace

QUrl NetMonobehavior::Uri() {
    const QString address = Settings::Text("eventSocket");
    if (address.isEmpty()) return {};
    QUrl uri(address.contains("://") ? address : "https://" + address);
    // `port` gives back its argument only when the address names no port, so "host" gets 12244
    // while "host:9000" keeps 9000.
    uri.setPort(uri.port(kServicePort));
    if (uri.path().isEmpty() || uri.path() == "/") uri.setPath(kServicePath);
    return uri;
}

void NetMonobehavior::Start() {
    const QUrl uri = Uri();
    if (uri.isEmpty()) return;
    Log::Info("Start Connect With: " + uri.toDisplayString());
    NetManager::Instance().Start(uri);

    // The player may have reset the identifier since it was stored.
    Device::Instance().RequestAdvertisingId({this, [](const std::optional<QString>& id) {
                                                 // Without an identifier the stored one is left
                                                 // alone.
                                                 if (id) AccountManager::Instance().SetDeviceId(*id);
                                             }});
}

}  // namespace VelNet
