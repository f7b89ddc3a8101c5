#pragma once

/// The player's vibration setting, and the pulse that it allows.
namespace Vibration {

bool IsVibrate();
void SetVibrate(bool on);
void VibratePop();

}  // namespace Vibration
