/*
 * Fills an optional icon and amount label, either from a fixed commodity or repeatedly from the
 * player's balance. OnEnable picks the mode: without onCallbackBooster it parses the stored
 * booster, and with it the profile's callback feeds ParseBoostValue. The derived widgets replace
 * ParseBooster to change the icon or the number format.
 */
#include "player_data/widgets/i_booster.h"

#include "platform/engine/text.h"
#include "player_data/profile/user_profile.h"
#include "shell/core/game_asset_configs.h"
#include "shell/utilities/game_utils.h"

void IBooster::ParseBoostValue(qint64 value) {
    if (txtValue) txtValue->SetText(GameUtils::FormatMoneyDot(value));
}

void IBooster::ParseBoosterValue(qint64 value, const QString& prefix) {
    if (txtValue) txtValue->SetText(prefix + GameUtils::FormatMoneyDot(value));
}

void IBooster::ParseBoosterImage(BoosterType type) {
    if (imgBooster) imgBooster->SetSprite(GameAssetConfigs::Instance().GetBoosterSprite(type));
}

void IBooster::ParseBooster(const BoosterCommodity& shown) {
    booster = shown;
    if (booster.type == BoosterType::NONE) return;
    // The qualified calls bypass overrides, so a subclass that replaces either method does not
    // change what this base version draws.
    IBooster::ParseBoosterImage(booster.type);
    IBooster::ParseBoostValue(booster.value);
}

void IBooster::OnEnable() {
    if (booster.type == BoosterType::NONE) return;
    if (!onCallbackBooster) return ParseBooster(booster);
    // The followed kind is kept apart from booster, whose type can change while the widget is
    // shown; OnDisable must remove the callback under the kind it was added with.
    followed_ = booster.type;
    UserProfile::Instance().AddCallbackBooster(followed_, {this, &IBooster::ParseBoostValue});
}

void IBooster::OnDisable() {
    if (followed_ == BoosterType::NONE) return;
    UserProfile::Instance().RemoveCallbackBooster(std::exchange(followed_, BoosterType::NONE), this);
}

void CoinSpriteBooster::ParseBooster(const BoosterCommodity& shown) {
    IBooster::ParseBooster(shown);
    // Runs after the base call so that the sprite chosen by amount replaces the general coin icon.
    if (imgBooster && booster.type == BoosterType::COIN) {
        imgBooster->SetSprite(GameAssetConfigs::Instance().GetCoinSprite(booster.value));
    }
}

void LevelUpGiftCommon::ParseBooster(const BoosterCommodity& shown) {
    booster = shown;
    if (booster.type == BoosterType::NONE) return;
    const bool isCoin = booster.type == BoosterType::COIN;
    gCoinImage->SetActive(isCoin);
    if (imgBooster) imgBooster->SetActive(!isCoin);
    if (!isCoin) ParseBoosterImage(booster.type);
    // Coins go through FormatMoney, while any other kind with a value of 3 reads "x3".
    if (txtValue) txtValue->SetText(isCoin ? GameUtils::FormatMoney(booster.value) : Format("x{0}", booster.value));
}
