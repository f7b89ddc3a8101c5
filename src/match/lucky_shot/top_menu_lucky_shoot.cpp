/*
 * Shows the prizes of the lucky shot and switches the two buttons that lead to the next shot. The
 * rule calls in to show or hide them, and clicks go back to the rule, so this HUD works only while
 * PoolRuleLuckyShoot is the game's rule.
 */
#include "match/lucky_shot/top_menu_lucky_shoot.h"

#include "match/lucky_shot/pool_rule_lucky_shoot.h"
#include "player_data/language/language_manager.h"
#include "progression/lucky_shot/user_lucky_shot.h"
#include "shop/ads/ads_placements.h"
#include "table/scene/pool_game.h"

void TopMenuLuckyShoot::ShowPrizes(const LuckyShotReward& reward) {
    prizes->ParseData(reward);
    // A newly set layout hides both buttons until ShowButtonPlay picks one.
    ShowButton(false);
}

void TopMenuLuckyShoot::ShowButton(bool isShow) {
    panelPlayFree->SetActive(isShow);
    panelWatchVideo->SetActive(isShow);
}

void TopMenuLuckyShoot::ShowButtonPlay() {
    const bool isFree = UserLuckyShot::Instance().isCanSpin();
    panelPlayFree->SetActive(isFree);
    panelWatchVideo->SetActive(!isFree);
}

void TopMenuLuckyShoot::ClickPlayFree() {
    PoolGame::Instance().GameRule<PoolRuleLuckyShoot>()->ShowPlayGame();
}

void TopMenuLuckyShoot::ClickWatchVideo() {
    PoolGame::Instance().GameRule<PoolRuleLuckyShoot>()->OfferShotForVideo(
        LanguageManager::GetString("LUCKYSHOT_TITLEFREE", LanguageCategory::Games), AdsVideoLocal::LUCKY_SHOT_TRY_AGAIN,
        {this, &TopMenuLuckyShoot::ClickPlayFree});
}

void TopMenuLuckyShoot::ClickMenu() {
    PoolGame::Instance().LeaveGame();
}
