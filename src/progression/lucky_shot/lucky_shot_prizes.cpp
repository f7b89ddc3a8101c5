/*
 * Fills four prize widgets from one layout, each with its booster's sprite and an amount, where
 * coins are written as money and other kinds as a multiplier, so that 3 rare boxes read "x3".
 */
#include "progression/lucky_shot/lucky_shot_prizes.h"

#include "platform/engine/text.h"
#include "shell/core/game_asset_configs.h"
#include "shell/utilities/game_utils.h"

void LuckyShotRewardItem::ParseData(const BoosterCommodity& booster) {
    imgBooster->SetSprite(GameAssetConfigs::Instance().GetBoosterSprite(booster.type));
    txtText->SetText(booster.type == BoosterType::COIN ? GameUtils::FormatMoneyDot(booster.value)
                                                       : Format("x{0}", booster.value));
}

void LuckyShotPrizes::ParseData(const LuckyShotReward& reward) {
    reward1St->ParseData(reward.reward1st);
    reward2nd->ParseData(reward.reward2nd);
    reward3rd->ParseData(reward.reward3rd);
    reward4th->ParseData(reward.reward4th);
}
