/*
 * Keeps the device's and the account's identity in the preference store. Each getter reads the
 * store and each setter writes to it, so neither class holds a copy that could grow stale. The
 * exception is IsLogin, a plain member that is not stored and starts as false.
 */
#include "services/maker_api/brelin_device_datas.h"

#include "platform/engine/world.h"
#include "platform/storage/preferences.h"

namespace BrelinsDatas {
namespace {

// These keys find what earlier runs saved. Under a changed key, the value already stored would
// read as unset.
constexpr auto kUserIdKey = "brelin_key_user_id";
constexpr auto kDeviceIdKey = "brelin_key_device_id";
constexpr auto kCountryCodeKey = "brelin_key_code_country";
constexpr auto kCountryNameKey = "brelin_key_country";

}  // namespace

BrelinDeviceDatas& BrelinDeviceDatas::Instance() {
    return World::Local<BrelinDeviceDatas>();
}

QString BrelinDeviceDatas::Device_Id() const {
    return Preferences::Instance().GetString(kDeviceIdKey);
}

QString BrelinDeviceDatas::CountryCode() const {
    return Preferences::Instance().GetString(kCountryCodeKey);
}

QString BrelinDeviceDatas::CountryName() const {
    return Preferences::Instance().GetString(kCountryNameKey);
}

void BrelinDeviceDatas::SetDevice_Id(const QString& id) {
    Preferences::Instance().SetString(kDeviceIdKey, id);
}

void BrelinDeviceDatas::SetCountry(const QString& code, const QString& name) {
    // Code and name are separate entries, written together so that they describe the same country.
    Preferences::Instance().SetString(kCountryCodeKey, code);
    Preferences::Instance().SetString(kCountryNameKey, name);
}

BrelinAccountDatas& BrelinAccountDatas::Instance() {
    return World::Local<BrelinAccountDatas>();
}

int BrelinAccountDatas::UserId() const {
    // Until an id is stored this gives kNoUser, which is -1.
    return Preferences::Instance().GetInt(kUserIdKey, kNoUser);
}

void BrelinAccountDatas::SetUserId(int id) {
    Preferences::Instance().SetInt(kUserIdKey, id);
}

}  // namespace BrelinsDatas
