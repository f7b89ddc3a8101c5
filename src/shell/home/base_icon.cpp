/*
 * Gives an icon its click sound; overrides such as IconBonusReward's call it first.
 */
#include "shell/home/base_icon.h"

#include "shell/sound/sound_manager.h"

void BaseIcon::OnClickIcon() {
    SoundManager::Instance().PlayButtonClick();
}
