/*
 * Offers a shot through one of two panels, chosen when the data is parsed, and reports the outcome
 * through play_ or close_.
 */
#include "progression/lucky_shot/lucky_shot_dialogs.h"

#include "progression/lucky_shot/user_lucky_shot.h"
#include "shop/ads/ads_manager.h"

void LuckyShotDialogs::ParseData(const LuckyShotReward& reward, Callback<> play, Callback<> close) {
    play_ = std::move(play);
    close_ = std::move(close);
    prizes->ParseData(reward);
    const bool isFree = UserLuckyShot::Instance().isCanSpin();
    panelPlayFree->SetActive(isFree);
    panelWatchVideo->SetActive(!isFree);
}

void LuckyShotDialogs::ClickPlay() {
    play_.RunOnce();
    // The base version is named because this class's override would also run close_, reporting a
    // taken shot as declined.
    BaseDialog::ClickCloseDialog();
}

void LuckyShotDialogs::ClickWatchVideo() {
    AdsManager::Instance().ShowVideoReward(AdsVideoLocal::LUCKY_SHOT_TRY_AGAIN,
                                           {this, &LuckyShotDialogs::OnVideoEnded});
}

void LuckyShotDialogs::OnVideoEnded(bool watched) {
    // An unfinished video leaves the dialog open with both callbacks still pending.
    if (!watched) return;
    // The wait is cleared before play_ runs, so its code already finds the new state.
    UserLuckyShot::Instance().WatchVideo();
    play_.RunOnce();
    OnCloseDialog();
}

void LuckyShotDialogs::ClickCloseDialog() {
    BaseDialog::ClickCloseDialog();
    close_.RunOnce();
}
