/*
 * Keeps the vibration switch in the preferences, where a missing value counts as on, and asks it
 * before each short pulse.
 */
#include "shell/sound/vibration.h"

#include "platform/device/device.h"
#include "platform/storage/preferences.h"

namespace Vibration {

constexpr auto KEY_SETTING_VIBRATION = "SETTING_VIBRATION";
constexpr int kPopMilliseconds = 30;

bool IsVibrate() {
    return Preferences::Instance().GetInt(KEY_SETTING_VIBRATION, 1) == 1;
}
void SetVibrate(bool on) {
    Preferences::Instance().SetInt(KEY_SETTING_VIBRATION, on);
}

void VibratePop() {
    if (IsVibrate()) Device::Instance().Vibrate(kPopMilliseconds);
}

}  // namespace Vibration
