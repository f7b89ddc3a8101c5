/*
 * Presents a new level in two forms, a dialog that pays the waiting gifts and a short notice that
 * merely shows them. Both read `UserLevelData` and build their gift widgets the same way. In the
 * dialog, either button ends in `PayGifts`, which marks the gifts as taken, credits them and
 * closes the dialog after the coin effect. What follows the closing is decided once it has hidden.
 */
#include "player_data/level/level_up_dialog.h"

#include "platform/engine/text.h"
#include "player_data/language/language_manager.h"
#include "player_data/level/user_level_data.h"
#include "player_data/profile/user_profile.h"
#include "services/logging/log_categories.h"
#include "shell/core/game_manager.h"
#include "shell/effects/fx_helper.h"
#include "shell/home/game_analytics_manager.h"
#include "shop/ads/ads_manager.h"
#include "shop/ads/ads_placements.h"
#include "shop/vip/vip_dialogs.h"

namespace {

void ShowGifts(Node* panel, const std::vector<BoosterCommodity>& gifts, float width) {
    // Clears the widgets of an earlier showing, which would otherwise stay beside the new ones.
    panel->DestroyChildren();
    for (const BoosterCommodity& gift : gifts) {
        auto* widget = World::Instantiate<LevelUpGiftCommon>("Kit/KitLevelGift", panel);
        widget->setWidth(width);
        widget->ParseBooster(gift);
    }
}

}  // namespace

void LevelUpDialog::OnShow(Callback<> callback) {
    constexpr float kGiftWidth = 110;
    BaseDialog::OnShow(std::move(callback));
    const UserLevelData& level = UserLevelData::Instance();
    // The stars and particles start hidden, and `OnCompleteShow` reveals them once the dialog is
    // open.
    for (Node* star : smallStar) star->SetAlpha(0);
    particleStar->SetActive(false);
    txtLevel->SetText(ToText(level.currentLevel));
    title->SetText(
        Format(LanguageManager::GetString("LEVELINFO_TITLE_REWARD", LanguageCategory::Feature), level.currentLevel));
    ShowGifts(giftPanel, level.giftNotGet, kGiftWidth);
}

void LevelUpDialog::TakeGiftX2() {
    // Spares the player a video when no gift is waiting.
    if (!UserLevelData::Instance().notGetLVUpGift) return;
    // A video that wasn't watched to its reward still pays the gifts, at the plain amount.
    AdsManager::Instance().ShowVideoReward(AdsVideoLocal::DOUBLE_LEVEL_UP,
                                           {this, [this](bool watched) { PayGifts(watched ? 2 : 1); }});
}

void LevelUpDialog::OnCompleteShow() {
    constexpr float kStarFadeStep = 0.15f;
    BaseDialog::OnCompleteShow();
    particleStar->SetActive(true);
    Sequence stars(this);
    stars.Append(Tween::Scale(bigStar, 1, 0.5f).From(2)).Id(panel);
    // Each fade follows the one before and lasts longer: 0 seconds for the first star, 0.15 for
    // the second, 0.3 for the third.
    for (int index = 0; index < smallStar.size(); ++index)
        stars.Append(Tween::Fade(smallStar[index], 1, kStarFadeStep * float(index)));
}

void LevelUpDialog::OnCompleteHide() {
    BaseDialog::OnCompleteHide();
    // A due VIP dialog takes the place of the interstitial, and the home scene isn't reported here
    // in that case.
    if (VIPTierUPDialog::ShowIfDue()) return;
    GameAnalyticsManager::Instance().AnalyticsHomeScene();
    AdsManager::Instance().ShowInterstitial(AdsInterstitialLocal::LEVEL_UP);
}

void LevelUpDialog::PayGifts(int coinFactor) {
    UserLevelData& level = UserLevelData::Instance();
    // Checked again here, because `TakeGift` comes straight in and the state may have changed
    // while a video ran.
    if (!level.notGetLVUpGift) return;
    // A copy, taken before `GetGift`, so the loop doesn't depend on what that call leaves in the
    // list.
    const std::vector<BoosterCommodity> gifts = level.giftNotGet;
    level.GetGift();
    for (const auto& [type, amount] : gifts) {
        // The factor applies to coins alone: at 2, 500 coins become 1000 while one `BOX_RARE`
        // stays one.
        UserProfile::Instance().AddBooster(LogSource::LevelUp,
                                           {type, type == BoosterType::COIN ? amount * coinFactor : amount});
    }
    FxHelper::Instance().ShowBoosterEffectV2({BoosterType::COIN}, btnTakeGilf, 0.13f,
                                             {this, &BaseDialog::ClickCloseDialog});
}

// Ignores its argument and shows the gifts configured for the current level, whereas the dialog
// lists those still unpaid.
void LevelUpNotify::ParseData(const std::any&) {
    constexpr float kGiftWidth = 60;
    UserLevelData& level = UserLevelData::Instance();
    // Restores the starting state of the fades in `ShowAnni`, which end with these two values
    // swapped.
    lvUpPanel->SetAlpha(1);
    rewardPanel->SetAlpha(0);
    txtNextLevel->SetText(ToText(level.currentLevel));
    ShowGifts(rewardPanel, CommonLevel::Instance().getLevelConfigByLevel(level.currentLevel).listGift, kGiftWidth);
    level.popUpShowTime = 2;  // one for being prepared and one for being shown, as saves have always counted it
}

// The number stands for one second, then both panels fade together for half a second.
Tween LevelUpNotify::ShowAnni() {
    return Sequence(this)
        .AppendInterval(1)
        .Append(Tween::Fade(lvUpPanel, 0, 0.5f))
        .Join(Tween::Fade(rewardPanel, 1, 0.5f));
}
