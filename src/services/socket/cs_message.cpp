/*
 * Computes the time stamp and fills the session registration from AccountManager and Device at the
 * moment of construction.
 */
#include "services/socket/cs_message.h"

#include "platform/device/device.h"
#include "platform/engine/clock.h"
#include "services/socket/account_manager.h"

namespace VelNet {

qint64 CSMessage::ClientTime() {
    const QDateTime now = Clock::Now();
    // Adding the offset moves the instant itself: 12:00 in a UTC+7 zone is 05:00 UTC, and the
    // result counts up to 12:00 UTC.
    return now.addSecs(now.offsetFromUtc()).toMSecsSinceEpoch();
}

CSInitSession::CSInitSession() {
    const AccountManager& account = AccountManager::Instance();
    code = account.Code();
    deviceId = account.DeviceId();
    platform = account.Platform();
    fcmToken = account.FcmToken();

    const Device& device = Device::Instance();
    gameId = device.PackageId();
    appVersion = device.AppVersion();
    deviceName = device.Name();
    deviceOS = device.OperatingSystem();
    deviceModel = device.Model();
    screenWidth = device.ScreenPixels().width();
    screenHeight = device.ScreenPixels().height();
    systemMemorySize = device.MemoryMegabytes();
}

}  // namespace VelNet
