/*
 * Handles the buttons of the home screen's two bars and sends collected rewards flying to the top
 * bar's counters. Most handlers open a dialog and then call NoteVisit, which logs the visit and
 * plays the click. The ranking takes a longer path: a login request, its answer in OnLoggedIn,
 * then a routine that polls for scores behind the loading panel. The static helpers of the top bar
 * look the bar up themselves, so callers need no pointer to it.
 */
#include "shell/home/home_bars.h"

#include "competition/boards/leader_board_dialog.h"
#include "competition/ranks/rank_dialogs.h"
#include "cues/box_opening/open_box_v2_dialog.h"
#include "cues/cue_shop/shop_cue_dialog.h"
#include "platform/engine/clock.h"
#include "player_data/language/language_manager.h"
#include "services/logging/log_behavior.h"
#include "services/social/play_service_helper.h"
#include "shell/core/game_manager.h"
#include "shell/core/loading_manager.h"
#include "shell/effects/fx_helper.h"
#include "shell/settings/setting_dialog.h"
#include "shell/sound/sound_manager.h"
#include "shop/cross_promotion/cross_ad_dialogs.h"
#include "shop/offers/package_screens.h"
#include "shop/screens/box_shop.h"
#include "shop/screens/money_pages.h"
#include "shop/screens/shop_v2_dialog.h"
#include "shop/vip/vip_dialogs.h"

namespace {

using Screens = LogBehavior::LogEvent;

// For buttons whose visits are logged. The piggy bank and the settings play the sound without a
// log entry.
void NoteVisit(const QString& screen) {
    LogBehavior::LogPush(screen);
    SoundManager::Instance().PlayButtonClick();
}

// Shared by the news buttons of both bars, so the two log the same screen. It opens the
// cross-promotion dialog, while HomeScene::ClickNews opens NewsDialogs.
void OpenNews() {
    GameManager::Instance().OnShowDialog<CrossAdDialog>();
    NoteVisit(Screens::NEWS);
}

// Both lists must be there; with one of them still missing the wait goes on.
bool HasScores() {
    using ScoreType = PlayServiceHelper::ScoreType;
    return PlayServiceHelper::GetScoreData(ScoreType::TopWin) && PlayServiceHelper::GetScoreData(ScoreType::TopCurrent);
}

}  // namespace

Node* TopMenuUI::IconOf(BoosterType type) {
    // Find() is tested first because the bar exists only with its scene. The kinds are narrowed
    // here too, so that the choice below can take "not coin" to mean cash.
    if (!Find() || (type != BoosterType::COIN && type != BoosterType::CASH)) return nullptr;
    return (type == BoosterType::COIN ? Find()->coin : Find()->cash)->txtCoin->imgIcon;
}

void TopMenuUI::ShowAnimCollectReward(BoosterType type, const Node* panelStart, Callback<> callback) {
    constexpr int kPictures = 5;
    constexpr float kSecondsApart = 0.1f;
    FxHelper& effects = FxHelper::Instance();
    // Coins have an effect of their own; the general one has to be told the kind.
    if (type == BoosterType::COIN)
        effects.ShowCoinEffectV2(panelStart, IconOf(type), kPictures, kSecondsApart, callback);
    else
        effects.ShowBoosterEffectV2(type, panelStart, IconOf(type), kPictures, kSecondsApart, callback);
}

void TopMenuUI::ClickPigBank() {
    GameManager::Instance().OnShowDialog<PiggyBankDialogs>();
    SoundManager::Instance().PlayButtonClick();
}

void TopMenuUI::ClickSetting() {
    GameManager::Instance().OnShowDialog<SettingDialog>();
    SoundManager::Instance().PlayButtonClick();
}

void TopMenuUI::OnClickBuy() {
    Log::Info("Show shop");
    ShopV2Dialog::Open(ShopV2TabId::COIN);
    NoteVisit(Screens::SHOPCOIN);
}

void TopMenuUI::OnClickDeal() {
    Log::Info("Show sale shop");
    ShopV2Dialog::Open(ShopV2TabId::CARD);
    NoteVisit(Screens::SHOPDEAL);
}

void TopMenuUI::ClickVIP() {
    GameManager::Instance().OnShowDialog<VIPBoardDialog>();
    NoteVisit(Screens::VIP);
}

void TopMenuUI::ClickGift() {
    GameManager::Instance().OnShowDialog<PackageBonusDialog>();
    NoteVisit(Screens::PACKAGE);
}

void TopMenuUI::OnClickNews() {
    OpenNews();
}

void BotMenuUI::OnClickShopCue() {
    GameManager::Instance().OnShowDialog<ShopCueDialog>();
    NoteVisit(Screens::SHOPCUE);
}

void BotMenuUI::OnClickNews() {
    OpenNews();
}

void BotMenuUI::OnClickRank() {
    GameManager::Instance().OnShowDialog<LeaderBoardDialog>();
    NoteVisit(Screens::LEADERBOARD);
}

void BotMenuUI::OnShowShopV2() {
    ShopV2Dialog::Open();
}

void BotMenuUI::OnShowShopBoxV2() {
    GameManager::Instance().OnShowDialog<ShopBoxV2Dialog>();
}

void BotMenuUI::OnClickOpenBox(BoosterType box) {
    GameManager::Instance().OnShowDialog<OpenBoxV2Dialog>(box);
}

void BotMenuUI::LoginGGPlayServiceAndWaitShowRank() {
    // Registered before the login starts, so that an answer given at once is not missed.
    PlayServiceHelper::OnLoggedIn().Add(this, &BotMenuUI::OnLoggedIn);
    PlayServiceHelper::StartLogin();
}

void BotMenuUI::OnLoggedIn(bool isSuccess, QString description) {
    // The registration serves one answer. Left in place, it would open the ranking after a later
    // login as well.
    PlayServiceHelper::OnLoggedIn().Remove(this);
    if (isSuccess)
        StartRoutine(WaitShowRank());
    else
        LanguageManager::ShowCommonError("Sorry. We couldn't log into Google Play Service. Desc:\n" + description);
}

Routine BotMenuUI::WaitShowRank() {
    LoadingManager::Instance().ShowLoading(true);
    // Looks once a frame and stops as soon as both scores are in. With the default of 10 seconds
    // and 60 frames a second, that is about 600 looks at most.
    for (float waited = 0; waited < timeWaitForRank && !HasScores(); waited += Clock::DeltaTime())
        co_await EndOfFrame();
    // Lowered before the outcome is known, so neither the error nor the dialog comes up behind it.
    LoadingManager::Instance().ShowLoading(false);
    // The loop ends on success and on timeout alike, so the scores are asked for once more to tell
    // which it was.
    if (!HasScores()) {
        LanguageManager::ShowCommonError(LanguageManager::GetString("RANK_CANNOTFETCH", LanguageCategory::Feature));
        co_return;
    }
    GameManager::Instance().OnShowDialog<RankDialogs>();
}
