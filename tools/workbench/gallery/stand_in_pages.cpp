#include "shop/ads/ads_manager.h"
#include "shop/purchases/iap_manager.h"
#include "support/match_driver.h"
#include "workbench/lab.h"

GALLERY(PlaceholderVideo) {
    game.StartPlayer();
    AdsManager::Instance().ShowVideoReward(AdsVideoLocal::VIDEO_BONUS, {});
    game.Wait(1);
}

GALLERY(PlaceholderInterstitial) {
    game.StartPlayer({.level = 2});
    AdsManager& ads = AdsManager::Instance();
    game.Wait(16);
    ads.ShowInterstitial(AdsInterstitialLocal::HOME_SCENE);
}

GALLERY(PlaceholderBanner) {
    MatchDriver match(game);
    game.StartPlayer();
    match.Start();
    AdsManager::Instance().ShowBanner();
}

GALLERY(TestPurchase) {
    game.StartPlayer();
    // Buys the second cash product, so the list needs at least two.
    IAPManager::Instance().BuyProduct(ShopConfigs::Instance().cashConfigs.at(1).key_iap, "Shop", {});
}
