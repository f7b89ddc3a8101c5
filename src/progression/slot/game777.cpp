/*
 * Runs a three-reel slot whose result is drawn and saved before the reels move; the animation then
 * plays towards digits already fixed. A press checks the wait in UserGame777Data, holds the win
 * there and rolls the reels, and the end of the last reel settles the win and shows it. The hour's
 * wait starts at payment, not at the press. The icon and the progress bar read that same saved
 * wait, so they agree without telling each other.
 */
#include "progression/slot/game777.h"

#include "player_data/profile/user_profile.h"
#include "progression/common/feature_text.h"
#include "progression/missions/mission_datas.h"
#include "progression/slot/user_game777_data.h"
#include "services/logging/log_categories.h"
#include "shell/core/game_manager.h"
#include "shell/dialogs/message_box.h"
#include "shell/effects/fx_helper.h"
#include "shell/sound/sound_manager.h"
#include "shop/ads/ads_placements.h"

namespace {

QString SlotCountdown() {
    const Cooldown wait = UserGame777Data::Instance().Wait();
    if (wait.IsOver()) return FeatureText("SLOT_READY");
    // A full hour would read "00:00".
    return GameUtils::ConvertFloatToTime(std::min<float>(wait.Remaining(), UserGame777Data::TIME_SPIN - 1),
                                         GameUtils::kMinuteClock);
}

}  // namespace

// The digit is set as the roll begins, after the delay, so the result is in place when the strip
// stops. `rounds` runs from 0 to 3 in 1.5 seconds and its fraction places the strip: 1.5 gives
// -225. At 3 the fraction is 0, which brings the strip back to its start.
Tween Game777Reel::Spin(int index, int result) {
    constexpr float kStripLength = 450;
    constexpr int kRounds = 3;
    const auto roll = [this](float rounds) { panel->SetLocalY(-kStripLength * std::fmod(rounds, 1.0f)); };
    SetCelebrating(false);
    return Sequence(this)
        .AppendInterval(0.1f * float(index))
        .AppendCallback([this, result] { SetDigit(result); })
        .Append(Tween::Value(this, 0, kRounds, kRounds * 0.5f, roll).Ease(QEasingCurve::Linear));
}

bool Game777::CheckBigWin(const Digits& digits) {
    return digits[0] == digits[1] && digits[1] == digits[2];
}

// 7, 7, 7 pays 7777, while 1, 2, 3 pays 123.
qint64 Game777::GetWinMoney(const Digits& digits) {
    return CheckBigWin(digits) ? 1111 * digits[0] : 100 * digits[0] + 10 * digits[1] + digits[2];
}

void Game777::Update() {
    progress->ParseData(float(UserGame777Data::Instance().Wait().Elapsed()), UserGame777Data::TIME_SPIN,
                        SlotCountdown());
}

void Game777::ClickSpin() {
    if (UserGame777Data::Instance().isCanSpin())
        Spin();
    else
        OfferVideoSpin();
    SoundManager::Instance().PlayButtonClick();
}

void Game777::OfferVideoSpin() {
    // The video only clears the wait; the player still has to press the button again to spin.
    const auto watch = [this] {
        AfterVideo(AdsVideoLocal::SLOT_FREE_SPIN, {this, [] { UserGame777Data::Instance().WatchVideo(); }});
    };
    MessageBox::Instance()
        .ShowMessageBox(FeatureText("SLOT_FREE_SPIN"), FeatureText("SLOT_WATCH_FREE_SPIN"))
        .SetEvent({this, watch}, {})
        .SetButtonYes(LanguageManager::GetString("DES_WATCH", LanguageCategory::Commons));
}

void Game777::ClickPaytable() {
    GameManager::Instance().OnShowDialog<Game777PayTable>();
    SoundManager::Instance().PlayButtonClick();
}

void Game777::Spin() {
    Digits digits;
    for (int& digit : digits) digit = Random::Main().Range(1, 10);
    UserGame777Data::Instance().HoldWin(GetWinMoney(digits));
    win_.Hold({this, [] { UserGame777Data::Instance().PayWinDue(); }});
    MissionDatas::Instance().DoStep(MissionID::PLAY_777, 1);

    SoundManager::Instance().Play("Spin777");
    // isCanSpin() stays true until the win is paid, so the disabled buttons are what keeps a
    // second press from overwriting the win held.
    SetInteractive(false);
    Tween lastReel;
    // The loop leaves the rightmost reel's tween in lastReel. It starts 0.2 seconds after the
    // first and runs as long, so all three have stopped when it completes.
    for (int index = 0; index < std::ssize(digits); ++index) lastReel = reels[index]->Spin(index, digits[index]);
    lastReel.OnComplete(this, [this, digits] { CompleteSpin(digits); });
}

void Game777::CompleteSpin(const Digits& digits) {
    // Settled before the buttons return, so that the next press meets the new wait. OnDisable()
    // settles too, and PayWinDue() ignores a repeat.
    win_.Settle();
    SetInteractive(true);
    ShowWin(GetWinMoney(digits));
    SoundManager::Instance().Play(CheckBigWin(digits) ? "777HighWin" : "spin_reward");
    MissionDatas::Instance().CheckShowNotify();
}

void Game777::ShowWin(qint64 winMoney) {
    constexpr float kRise = 0.8f;
    txtAmount->SetText(Format("+ {0}", GameUtils::FormatMoneyDot(winMoney)));
    txtAmount->SetActive(true);
    Sequence(this)
        .Append(Tween::LocalMoveY(txtAmount, 90, kRise).From(-10))
        .Join(Tween::Scale(txtAmount, 1, kRise).From(0))
        .AppendCallback([this, winMoney] {
            txtAmount->SetActive(false);
            FxHelper::Instance().ShowBoosterEffectV2({BoosterType::COIN, winMoney}, this, kRewardFlightGap);
            for (Game777Reel* reel : reels) reel->SetCelebrating(true);
        });
}

void Game777::SetInteractive(bool interactive) {
    for (Button* button : buttons) button->SetInteractable(interactive);
}

void Game777PayTableItem::Awake() {
    // QList::value() gives 0 for a missing digit, so {5} shows 500 and an empty list shows 0.
    txtValue->SetText(
        GameUtils::FormatMoneyDot(Game777::GetWinMoney({values.value(0), values.value(1), values.value(2)})));
}

void IconGame777::OnClickIcon() {
    NotiIcon::OnClickIcon();
    GameManager::Instance().OnShowDialog<Game777Dialog>();
}

void IconGame777::CustomUpdate() {
    OnNoti(UserGame777Data::Instance().isCanSpin());
    txtTimer->SetText(SlotCountdown());
}
