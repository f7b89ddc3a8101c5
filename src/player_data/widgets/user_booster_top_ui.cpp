#include "player_data/widgets/user_booster_top_ui.h"

#include "player_data/profile/user_profile.h"
#include "shell/sound/sound_manager.h"

void UserBoosterTopUI::OnClick() {
    // LINK(ShopV2Dialog): opens "GUI/Dialogs/ShopV2/ShopV2Dialog"
    SoundManager::Instance().PlayButtonClick();
}

void UserBoosterTopUI::OnEnable() {
    UserProfile::Instance().AddCallbackBooster(BoosterType(Type()), {this, &UserBoosterTopUI::ParseValue});
}

void UserBoosterTopUI::OnDisable() { UserProfile::Instance().RemoveCallbackBooster(BoosterType(Type()), this); }
