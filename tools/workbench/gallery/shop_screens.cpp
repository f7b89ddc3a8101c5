#include "shell/core/game_manager.h"
#include "shop/cross_promotion/cross_ad_dialogs.h"
#include "workbench/lab.h"

namespace {

void OpenShopScreen(Harness& game, const QStringList& buttons) {
    game.StartPlayer({.coins = 148'250, .cash = 36, .level = 8});
    game.GoHome();
    game.TapEach(buttons);
    game.Wait(3);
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
GALLERY(ShopAvatars) {
    OpenShopScreen(game, {"profile", "changeAvatar"});
}
GALLERY(ShopTable) {
    OpenShopScreen(game, {"profile", "changeAvatar", "tablesTab", "previewCosmetic"});
}
GALLERY(ShopNews) {
    OpenShopScreen(game, {});
    GameManager::Instance().OnShowDialog<CrossAdDialog>();
    game.Wait(1);
}
