/*
 * Reads and writes the identity of this installation for the event service, going to the
 * preference store each time without a cached copy. NetManager uses it for the connection query
 * and the registration, and does not register until DeviceId has a value.
 */
#include "services/socket/account_manager.h"

#include "platform/device/device.h"
#include "platform/engine/world.h"
#include "platform/storage/preferences.h"

namespace VelNet {
namespace {

constexpr auto kDeviceIdKey = "psdk_key_device_id";
constexpr auto kCodeKey = "psdk_key_code";
constexpr auto kFcmTokenKey = "psdk_key_fcm_token";
constexpr int kNoCode = -1;

// Keeps "not stored" apart from "stored as empty text": the first gives nullopt, the second an
// empty string.
std::optional<QString> StoredText(const QString& key) {
    const Preferences& store = Preferences::Instance();
    return store.HasKey(key) ? std::optional(store.GetString(key)) : std::nullopt;
}

}  // namespace

AccountManager& AccountManager::Instance() {
    return World::Local<AccountManager>();
}

std::optional<QString> AccountManager::DeviceId() const {
    return StoredText(kDeviceIdKey);
}

void AccountManager::SetDeviceId(const QString& id) {
    Preferences::Instance().SetString(kDeviceIdKey, id);
}

int AccountManager::Code() const {
    return Preferences::Instance().GetInt(kCodeKey, kNoCode);
}

void AccountManager::SetCode(int code) {
    Preferences::Instance().SetInt(kCodeKey, code);
}

std::optional<QString> AccountManager::FcmToken() const {
    return StoredText(kFcmTokenKey);
}

QString AccountManager::Platform() const {
    return Device::Instance().IsIos() ? "ios" : "android";
}

}  // namespace VelNet
