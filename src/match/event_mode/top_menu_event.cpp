/*
 * Plays the run's results out over several frames. UpdateTurn only stores the new ball count;
 * Update then moves the bar towards it, and CheckReward pays each row the bar passes. Once the bar
 * has caught up, Update closes the run as won or lost, and closed_ keeps that from happening
 * twice.
 */
#include "match/event_mode/top_menu_event.h"

#include "cues/box_opening/open_box_v2_dialog.h"
#include "platform/engine/clock.h"
#include "platform/engine/tween.h"
#include "player_data/cards/user_info_ingame_dialog.h"
#include "player_data/language/language_manager.h"
#include "player_data/profile/user_profile.h"
#include "player_data/record/user_datas.h"
#include "progression/event_mode/user_event_mode.h"
#include "services/logging/log_categories.h"
#include "shell/core/game_manager.h"
#include "shell/dialogs/message_box.h"
#include "shell/sound/sound_manager.h"
#include "table/cue/cue_and_guidelines.h"
#include "table/scene/pool_game.h"

namespace {

constexpr float kBallsPerSecond = 5;
constexpr float kLivesPunch = 1.1f;
constexpr float kLivesPunchTime = 0.2f;

// Merges prizes of the same type across rows: 50 and 100 of one type become a single entry of 150.
// Types keep the order in which they first appear, and the rows themselves are not changed.
std::vector<BoosterCommodity> SumByType(const std::vector<RewardEventData>& rows) {
    std::vector<BoosterCommodity> sums;
    for (const RewardEventData& row : rows) {
        for (const BoosterCommodity& prize : row.rewards) {
            if (BoosterCommodity* sum = GameUtils::FindBy(sums, &BoosterCommodity::type, prize.type))
                sum->Add(prize.value);
            else
                sums.push_back(prize);
        }
    }
    return sums;
}

void ReturnHome() {
    GameManager::Instance().OnLoadScene(SceneName::SCENE_HOME);
}

}  // namespace

void EventPlayer::BallInHand() {
    SoloPlayer::BallInHand();
    PoolGame::Instance().ballInHand->OnAreaHand(true);
    CueAndGuidelines::Instance().ShowLine(false);
}

void EventPlayer::ClickPlayer() {
    if (auto* card = GameManager::Instance().OnShowDialog<UserInfoIngameDialog>(imgAvatar))
        card->ParseData(UserDatas::Instance());
}

void TopMenuEvent::StartGame(int cueBreak) {
    // Set directly and not through ChangeCueBreak, so the opening number comes without the punch
    // and the fail sound.
    cueBreak_ = cueBreak;
    txtCueBreak->SetText(QString::number(cueBreak));
    rewards_ = EventModePrizeConfigs::Instance().GetFinalEventModeRewardData();
    bar->ParseData(rewards_);
    UserEventMode::Instance().Play();
}

void TopMenuEvent::UpdateTurn(int cueBreak, int ballPotted) {
    if (cueBreak != cueBreak_) ChangeCueBreak(cueBreak);
    ballPotted_ = ballPotted;
}

void TopMenuEvent::ChangeCueBreak(int cueBreak) {
    cueBreak_ = cueBreak;
    txtCueBreak->SetText(QString::number(cueBreak));
    // Grows and shrinks in 0.1 seconds each. outOfLives_ is set only at the end, so the closing
    // dialog waits until the last life has been seen to go.
    Tween::Scale(txtCueBreak, kLivesPunch, kLivesPunchTime / 2)
        .From(1)
        .Loops(2, Tween::Loop::Yoyo)
        .OnComplete(this, [this] { outOfLives_ = cueBreak_ <= 0; });
    SoundManager::Instance().Play("sfx_ls_fail");
}

void TopMenuEvent::Update() {
    if (closed_) return;
    // The bar comes first, so that the prizes of the last shot are paid before the run closes;
    // three new balls take about 0.6 seconds. The win is tested before the loss, so clearing the
    // rack counts even if the last life went with it.
    if (shownCount_ < float(ballPotted_)) {
        // The cap makes the count land exactly on ballPotted_, which lets the later branches be
        // reached.
        shownCount_ = std::min(shownCount_ + Clock::DeltaTime() * kBallsPerSecond, float(ballPotted_));
        bar->ShowPoints(shownCount_);
        // Rounds down, so a row is paid only once its whole ball is shown: at 2.9 the count is
        // still 2.
        CheckReward(int(shownCount_));
    } else if (ballPotted_ >= EventModePrizeConfigs::kMaxPoints) {
        WinEventMode();
    } else if (outOfLives_) {
        LoseEventMode();
    }
}

void TopMenuEvent::CheckReward(int ballPotted) {
    // The number of rows paid is also the index of the next one, so no row is paid twice. With
    // rows at 3, 7 and 15, a count of 8 pays two, and the next call starts at the third. Rows must
    // rise in ballPotted, as the loop stops at the first one out of reach.
    for (size_t row = rewardeds_.size(); row < rewards_.size() && rewards_[row].ballPotted <= ballPotted; ++row) {
        rewardeds_.push_back(rewards_[row]);
        for (const BoosterCommodity& prize : rewards_[row].rewards)
            UserProfile::Instance().AddBooster(LogSource::Game_Event, prize);
        bar->CollectReward(row);
        SoundManager::Instance().Play("spin_reward");
    }
}

void TopMenuEvent::WinEventMode() {
    // Set before the dialog opens, so that the next Update does not open another.
    closed_ = true;
    GameManager::Instance().OnShowDialog<OpenBoxV2Dialog>(OpenBoxV2Dialog::Pack(rewardeds_));
}

void TopMenuEvent::LoseEventMode() {
    closed_ = true;
    // With no row reached there is nothing to put in a box, so a message takes its place. Both
    // ways lead home once the player is done.
    if (rewardeds_.empty()) {
        const auto text = [](const QString& key) { return LanguageManager::GetString(key, LanguageCategory::Games); };
        MessageBox::Instance()
            .ShowMessageBox(text("EVENT_TITLE_LOSE"), text("EVENT_DES_LOSE"))
            .SetEvent({this, ReturnHome});
    } else if (auto* dialog = GameManager::Instance().OnShowDialog<OpenBoxV2Dialog>(
                   OpenBoxV2Dialog::Pack(SumByType(rewardeds_)))) {
        dialog->OnClosing.Add(this, ReturnHome);
    }
}
