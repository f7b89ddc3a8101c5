/*
 * Shows the shop's tabs, offers and dialogs to a player with a fixed purse. Screens that a player
 * can reach are opened by tapping from home, and dialogs without such a path are opened over the
 * home screen by the GameManager. State that a screen depends on, such as the video ladder or the
 * VIP points, is changed before that screen opens.
 */
#include "platform/engine/text.h"
#include "player_data/language/language_manager.h"
#include "shell/core/game_manager.h"
#include "shop/cross_promotion/cross_ad_dialogs.h"
#include "shop/screens/money_pages.h"
#include "shop/video_bonus/video_bonus_data.h"
#include "shop/video_bonus/video_front_ends.h"
#include "shop/vip/user_vip_data.h"
#include "shop/vip/vip_dialogs.h"
#include "workbench/lab.h"

namespace {

void OpenShopScreen(Harness& game, const QStringList& buttons) {
    game.StartPlayer({.coins = 148'250, .cash = 36, .level = 8});
    game.GoHome();
    // Tapped in order, since a later button may appear only through an earlier one:
    // "previewCosmetic" follows its tab, which follows "changeAvatar". An empty list stays on the
    // home screen.
    game.TapEach(buttons);
    game.Wait(3);
}

/// The shop's player with `steps` of the day's video ladder collected, the last one a minute ago.
void OpenVideoLadder(Harness& game, int steps) {
    game.StartPlayer({.coins = 148'250, .cash = 36, .level = 8});
    VideoBonusData& ladder = VideoBonusData::Instance();
    // The rewards are collected before the clock moves, so the minute skipped below counts from
    // the last one. Four steps give the locked page, eight the opened one.
    for (int step = 0; step < steps; ++step) ladder.CollectReward();
    game.SkipTime(60);
    game.GoHome();
    game.TapEach({"videoBonus"});
    game.Wait(3);
}

/// The home screen of the shop's player, with the dialog opened over it.
template <typename Dialog, typename... Data>
void OpenOverHome(Harness& game, Data&&... data) {
    OpenShopScreen(game, {});
    // The data is passed on to the dialog as it opens: PurchaseSuccessDialog gets 120 cash this
    // way, CongratsInstallGameDialog the number 2.
    GameManager::Instance().OnShowDialog<Dialog>(std::forward<Data>(data)...);
    game.Wait(1);
}

}  // namespace

GALLERY(ShopCash) {
    OpenShopScreen(game, {"shop"});
}
GALLERY(ShopCoins) {
    OpenShopScreen(game, {"shop", "coinsTab"});
}
GALLERY(ShopOffers) {
    OpenShopScreen(game, {"shop", "offersTab"});
}
GALLERY(ShopBoxes) {
    OpenShopScreen(game, {"boxShop"});
}
GALLERY(ShopCards) {
    OpenShopScreen(game, {"cardShop"});
}
GALLERY(ShopLooks) {
    OpenShopScreen(game, {"shop", "looksTab"});
}
GALLERY(ShopPackage) {
    OpenShopScreen(game, {"offers"});
}
GALLERY(ShopVip) {
    OpenShopScreen(game, {"vip"});
}
GALLERY(ShopVideos) {
    OpenShopScreen(game, {"videoBonus"});
}
GALLERY(ShopVideosLocked) {
    OpenVideoLadder(game, 4);
}
GALLERY(ShopVideosOpened) {
    OpenVideoLadder(game, 8);
}
GALLERY(ShopAvatars) {
    OpenShopScreen(game, {"profile", "changeAvatar"});
}
GALLERY(ShopTable) {
    OpenShopScreen(game, {"profile", "changeAvatar", "tablesTab", "previewCosmetic"});
}
GALLERY(ShopNews) {
    OpenOverHome<CrossAdDialog>(game);
}
GALLERY(ShopBoxTab) {
    OpenShopScreen(game, {"shop", "boxesTab"});
}
GALLERY(ShopCardTab) {
    OpenShopScreen(game, {"shop", "cardsTab"});
}
GALLERY(ShopLooksMore) {
    OpenShopScreen(game, {"shop", "looksTab", "moreCosmetics"});
}
GALLERY(ShopStickerPreview) {
    OpenShopScreen(game, {"profile", "changeAvatar", "stickersTab", "previewCosmetic"});
}
GALLERY(ShopBorders) {
    OpenShopScreen(game, {"profile", "changeAvatar", "bordersTab"});
}
GALLERY(ShopPurchaseSuccess) {
    OpenOverHome<PurchaseSuccessDialog>(game, BoosterCommodity{BoosterType::CASH, 120});
}
GALLERY(ShopDeal) {
    OpenOverHome<DealShopDialogs>(game);
}
GALLERY(ShopPiggyBank) {
    OpenOverHome<PiggyBankDialogs>(game);
}
GALLERY(ShopFreeCoin) {
    OpenShopScreen(game, {});
    // Not opened through OpenOverHome, which returns nothing, because FreeCoin has to be called on
    // the dialog itself. Its two handlers stay empty.
    GameManager::Instance().OnShowDialog<FreeCoinDialog>()->FreeCoin(
        LanguageManager::GetString("TITLE_CONGRAT_FULL", LanguageCategory::Commons),
        Format(LanguageManager::GetString("DES_WATCHCOIN", LanguageCategory::Commons), 500), {}, {});
    game.Wait(1);
}
GALLERY(ShopVideoBonusOld) {
    OpenOverHome<VideoBonusDialog>(game);
}
GALLERY(ShopInstallPrize) {
    OpenOverHome<CongratsInstallGameDialog>(game, 2);
}
GALLERY(ShopTierUp) {
    OpenShopScreen(game, {});
    // The points are added before the dialog opens, because it is given no data and the new tier
    // has to be in place by then.
    UserVIPData::Instance().AddVP(100'000);
    GameManager::Instance().OnShowDialog<VIPTierUPDialog>();
    game.Wait(3);
}
GALLERY(ShopMoreGames) {
    OpenShopScreen(game, {"moreGamesTab"});
}
