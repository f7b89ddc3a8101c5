/*
 * Moves the home strip's pages, starts the special modes and keeps the mini-game dot up to date.
 * Pages slide between height 0, in view, and a point below the strip, and the completion handlers
 * run at the end of each slide. The dot is driven by callbacks from the wheel and the lucky shot.
 */
#include "shell/home/tab_home.h"

#include "competition/champion/champion_manager.h"
#include "match/entry/join_game_helper.h"
#include "platform/engine/tween.h"
#include "progression/lucky_shot/user_lucky_shot.h"
#include "progression/wheel/user_wheel_lucky.h"
#include "services/logging/log_behavior.h"

namespace {

constexpr float kPageSlideSeconds = 0.2f;
constexpr float kBelowTheStrip = -700;

}  // namespace

TabHome::TabHome() {
    // The QPointer turns null when the strip is destroyed, which is what lets Instance() answer
    // null away from the home screen.
    World::Local<QPointer<TabHome>>() = this;
}

TabHome* TabHome::Instance() {
    return World::Local<QPointer<TabHome>>();
}

void HomeTabContent::AnimationShow() {
    // A slide still under way is stopped first; otherwise a quick change of tabs would leave two
    // tweens pulling the same panel.
    Tween::Kill(Panel());
    Tween::LocalMoveY(Panel(), 0, kPageSlideSeconds)
        .Ease(QEasingCurve::Linear)
        .OnComplete(this, &HomeTabContent::OnCompleteShow);
}

void HomeTabContent::AnimationHide() {
    Tween::Kill(Panel());
    Tween::LocalMoveY(Panel(), kBelowTheStrip, kPageSlideSeconds)
        .Ease(QEasingCurve::Linear)
        .OnComplete(this, &HomeTabContent::OnCompleteHide);
}

void SpecialTabContent::ClickQuickFire() {
    JoinGameHelper::Instance().QuickFire();
    LogBehavior::LogPush("QuickFire");
}

void SpecialTabContent::ClickVsFriend() {
    JoinGameHelper::Instance().VsFriend();
    LogBehavior::LogPush("Friend");
}

void SpecialTabContent::ClickLuckyShot() {
    JoinGameHelper::Instance().JoinLuckyShot();
    LogBehavior::LogPush("LuckyShot");
}

void SpecialTabContent::ClickChampion() {
    ChampionManager::Instance().ShowChampionDetail();
}

void SpecialTabContent::ClickPool9() {
    JoinGameHelper::Instance().Pool9();
    LogBehavior::LogPush("Pool9");
}

void SpecialTabContent::ClickEventMode() {
    JoinGameHelper::Instance().PoolEvent();
}

void MiniGameTab::Init(TabBase* strip) {
    Tab::Init(strip);
    // Each source has a single slot, so this assignment replaces whatever was there.
    UserWheelLucky::Instance().callbackSetNotiTab = {this, &MiniGameTab::CallbackSetNoti};
    UserLuckyShot::Instance().callbackSetNotiTab = {this, &MiniGameTab::CallbackSetNoti};
    // Sets the dot for the present state, without waiting for either source to report a change.
    CallbackSetNoti();
}

void MiniGameTab::CallbackSetNoti() {
    // Either one is enough to light the dot. The decltype reaches FREE through the member's own
    // type, which saves naming the enum.
    gNoti->SetActive(UserWheelLucky::Instance().curSpinType == decltype(UserWheelLucky::curSpinType)::FREE ||
                     UserLuckyShot::Instance().canSpin);
}
