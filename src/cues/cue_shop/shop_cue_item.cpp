/*
 * Draws one cue in a shop row and passes the player's clicks to the cue manager. Rows are
 * recycled, so ParseData sets every part again, whatever cue the row showed before. It works out
 * whether the cue is owned and can be upgraded, and the helpers then draw price, cards, arrow and
 * buttons from that and from the remembered cue. Purchases and changes of cue are not drawn here
 * but by the tab, which refreshes its rows when the manager reports them.
 */
#include "cues/cue_shop/shop_cue_item.h"

#include "cues/collection/cue_manager.h"
#include "cues/cue_shop/upgrade_cue_dialog.h"
#include "cues/widgets/open_cue_dialog.h"
#include "platform/engine/text.h"
#include "player_data/language/language_manager.h"
#include "player_data/statistics/user_behavior_datas.h"
#include "progression/missions/mission_datas.h"
#include "progression/missions/mission_id.h"
#include "services/analytics/analytics_names.h"
#include "services/analytics/log_game_analytics.h"
#include "shell/core/game_asset_configs.h"
#include "shell/core/game_manager.h"
#include "shell/sound/sound_manager.h"
#include "shell/utilities/game_utils.h"

namespace {

bool IsForSale(CueUnlockType type) {
    return type == CueUnlockType::Coin || type == CueUnlockType::Cash;
}

void OnBuyCueSuccess() {
    MissionDatas::Instance().CheckShowNotify();
    SoundManager::Instance().Play("sfx_pellet_start");
    UserBehaviorDatas::Instance().CollectNewItem();
}

void OnUseCueSuccess() {
    ReportProgress(MissionID::CHANGE_CUE_INGAME);
    MissionDatas::Instance().CheckShowNotify();
}

}  // namespace

void ShopCueItem::ParseData(const CueData& cue, bool needFade) {
    constexpr float kFadeInSeconds = 0.75f;
    // A fade begun for the row's previous cue would otherwise go on over the new one. Setting the
    // alpha below likewise repairs a row that was recycled half faded.
    fade_.Stop();
    if (needFade)
        fade_ = Tween::Fade(this, 1, kFadeInSeconds).From(0);
    else
        SetAlpha(1);
    // Has to precede the helpers below, which read the cue from here.
    data_ = &cue;
    setObjectName(cue.id);
    plate->ParseLook(*cue.config);
    plate->cueStats->ParseProgress(cue);

    const bool owned = cue.kind != CueKind::NotUnlocked;
    // Requires both a level left to gain and an upgrade sold for coins or cash.
    const bool upgradable = cue.kind == CueKind::UnlockedNonMaxed && IsForSale(cue.config->upgradeType);
    const auto feature = [](const char* key) { return LanguageManager::GetString(key, LanguageCategory::Feature); };
    txtLevel->SetText(!owned             ? QString()
                      : cue.IsMaxLevel() ? feature("CUE_LEVEL_MAX")
                                         : Format(feature("CUE_LEVEL"), cue.level));
    // An owned cue that cannot be upgraded passes None, which hides the price.
    ShowPrice(!owned ? cue.config->unlockType : upgradable ? cue.config->upgradeType : CueUnlockType::None);
    // A locked cue shows the card panel if unlocking needs cards, an owned one if it has an
    // upgrade to collect for.
    DisplayCards(owned ? upgradable : cue.RequirementCard() > 0);
    ShowUpgrade(upgradable);
    btnBuy->SetActive(owned || IsForSale(cue.config->unlockType));
    // Reads the state that the line above has just set. A locked cue with an unlock type other
    // than coins, cash or None loses the button and gets this text; an owned cue keeps the button
    // and never shows it.
    txtPlayIn->SetActive(!btnBuy->IsActiveSelf() && cue.config->unlockType != CueUnlockType::None);
    if (owned)
        ShowUseState(cue, btnBuy, txtBtnBuy, UseWords::Terms);
    else
        ShowOffer();
}

void ShopCueItem::OnClickBuyOrUse() {
    SoundManager::Instance().Play("sfx_button");
    if (data_->kind == CueKind::NotUnlocked)
        CueManager::Instance().BuyCue(*data_, {this, OnBuyCueSuccess});
    else
        CueManager::Instance().ChangeCue(*data_, {this, OnUseCueSuccess});
}

void ShopCueItem::OnClickUpgrade() {
    SoundManager::Instance().Play("sfx_button");
    LogGameAnalytics::Instance().LogEvent(LogAnalyticsEvent::CLICK_UPGRADE_STAT_ITEM);
    // Runs once the upgrade has succeeded, when the cue already stands at its new level. The
    // dialog relies on that to show the step up from the level below.
    const auto celebrate = [this] {
        GameManager::Instance().OnShowDialog<UpgradeCueDialog>(data_);
        ParseData(*data_);
    };
    CueManager::Instance().UpgradeCue(*data_, {this, celebrate});
}

void ShopCueItem::ShowPrice(CueUnlockType currency) {
    imgPrice->SetActive(IsForSale(currency));
    txtPrice->SetActive(IsForSale(currency));
    // Anything but cash gets the coin picture, which matters only for coins because the picture is
    // hidden for other types.
    imgPrice->SetSprite(GameAssetConfigs::Instance().GetBoosterSprite(
        currency == CueUnlockType::Cash ? BoosterType::CASH : BoosterType::COIN));
    txtPrice->SetText(GameUtils::FormatMoneyDot(data_->UpgradePrice()));
}

void ShopCueItem::ShowOffer() {
    btnBuy->SetInteractable(true);
    btnBuy->SetColorTone(Button::Tone::Green);
    txtBtnBuy->SetTerm("Commons/TITLE_BUY");
    // The term is set only if ParseData has just made the text visible, so this must run after
    // that decision.
    if (txtPlayIn->IsActiveSelf()) txtPlayIn->SetTerm("Feature/" + data_->config->unlockText);
}

void ShopCueItem::ShowUpgrade(bool upgradable) {
    // Having more cards than needed also counts: 12 cards against 10 light the arrow, 9 do not.
    const bool possible = upgradable && data_->cards >= data_->RequirementCard();
    btnUpgrade->SetActive(possible);
    particleUpgrade->SetActive(possible);
    // With fewer pictures configured than the state needs, the arrow keeps the one it has.
    if (int(possible) < sprArrow.size()) imgArrow->SetSprite(sprArrow[possible]);
}

void ShopCueItem::DisplayCards(bool isOn) {
    const qint64 required = data_->RequirementCard();
    goUpgrade->SetActive(isOn);
    goLock->SetActive(data_->level == 0);
    imgArrow->SetActive(data_->level > 0);
    txtCardCount->SetText(required ? Format("{0}/{1}", data_->cards, required) : QString());
    // A requirement of 0 would divide by zero, so the bar is full and the count blank. With 5 of
    // 20 cards the bar stands at a quarter.
    imgCardFill->SetFillAmount(required ? float(data_->cards) / float(required) : 1);
}
