/*
 * Feeds the balance of one booster type into a counter while enabled, and opens the shop on a
 * click.
 */
#include "player_data/widgets/user_booster_top_ui.h"

#include "player_data/profile/user_profile.h"
#include "shell/sound/sound_manager.h"
#include "shop/screens/shop_v2_dialog.h"

void UserBoosterTopUI::OnClick() {
    ShopV2Dialog::Open();
    SoundManager::Instance().PlayButtonClick();
}

void UserBoosterTopUI::OnEnable() {
    UserProfile::Instance().AddCallbackBooster(BoosterType(Type()), {this, &UserBoosterTopUI::ParseValue});
}

void UserBoosterTopUI::OnDisable() {
    // Type() must still give the value that OnEnable used, or the callback stays registered under
    // the earlier kind.
    UserProfile::Instance().RemoveCallbackBooster(BoosterType(Type()), this);
}
