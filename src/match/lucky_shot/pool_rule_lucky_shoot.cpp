/*
 * Runs a match of single shots at a target. JoinGame sets out the layout, and StartGame waits
 * briefly and opens a dialog, from which TurnBegin starts the shot. When the shot is over,
 * CheckResultAndChangeTurn ranks the lucky ball's resting place, pays a prize if there is one, and
 * ends by offering another shot for a video. The layout number lives outside the rule object and
 * changes only on the first shot and after a bullseye.
 */
#include "match/lucky_shot/pool_rule_lucky_shoot.h"

#include "cues/box_opening/open_box_v2_dialog.h"
#include "match/entry/join_game_helper.h"
#include "match/lucky_shot/pool_lucky_target.h"
#include "match/lucky_shot/top_menu_lucky_shoot.h"
#include "platform/engine/random.h"
#include "platform/engine/text.h"
#include "player_data/language/language_manager.h"
#include "player_data/profile/user_profile.h"
#include "progression/lucky_shot/lucky_shot_dialogs.h"
#include "progression/lucky_shot/user_lucky_shot.h"
#include "progression/missions/mission_datas.h"
#include "progression/missions/mission_id.h"
#include "services/logging/log_categories.h"
#include "shell/core/game_manager.h"
#include "shell/core/loader_utility.h"
#include "shell/dialogs/message_box.h"
#include "shell/sound/sound_manager.h"
#include "shell/utilities/math_tools.h"
#include "shop/ads/ads_manager.h"
#include "table/cue/pool_cue.h"
#include "table/scene/pool_game.h"
#include "table/scene/pools.h"

namespace {

constexpr int kNoLayout = -1;
constexpr int kBullseye = 1;
constexpr float kIntroDelay = 0.5f;
/// Seconds for which the table is left in view after the verdict.
constexpr float kPrizeDelay = 1;
constexpr float kNoShotClock = 999999;

struct NextLayout {
    int id = kNoLayout;
};

}  // namespace

// Returns a reference into storage held by the World, so callers assign through it, and a new rule
// object finds the layout that the previous one left.
int& PoolRuleLuckyShoot::lastid() {
    return World::Local<NextLayout>().id;
}

TopMenuLuckyShoot& PoolRuleLuckyShoot::Hud() {
    return *PoolGame::Instance().GetTopMenu<TopMenuLuckyShoot>();
}

int PoolRuleLuckyShoot::RandomId() {
    // Draws until the number differs from the last one: after layout 3 the result is 1, 2, 4, 5 or
    // 6. The initial -1 matches no draw, so the first is accepted. With a single layout this loop
    // would not end.
    int id = lastid();
    while (id == lastid()) id = Random::Main().Range(1, LuckyShotData::kCount + 1);
    return id;
}

void PoolRuleLuckyShoot::JoinGame() {
    PoolRule::JoinGame();
    Pools::Instance().DisableStandardBalls();
    // The target must exist before CreateLuckyShoot, which resets and moves it.
    target_ = World::Instantiate<PoolLuckyTarget>(PoolLuckyTarget::kPath, Pools::Instance().otherObjects);
    if (lastid() == kNoLayout) lastid() = RandomId();
    CreateLuckyShoot();
    if (UserLuckyShot::Instance().isCanSpin())
        AdsManager::Instance().ShowInterstitial(AdsInterstitialLocal::LUCKY_SHOT);
}

void PoolRuleLuckyShoot::CreateLuckyShoot() {
    const auto& layout = LoaderUtility::GetConfig<LuckyShotData>(Format("Games/Pools/LuckyShots/{0}", lastid()));
    PlaceBalls(layout);
    // An earlier win leaves rings faded out, so they are made visible again before the target
    // moves.
    target_->ResetTarget();
    target_->SetPosition(layout.Target);
    // Kept in a member because the dialog, the HUD and the payout must all use the same prizes.
    rewards_ = LuckyShotReward(layout.hardLevel);
    Hud().ShowPrizes(rewards_);
}

// Replaces the balls of the previous layout with those of the new one, and remembers the lucky
// ball for aiming and judging.
void PoolRuleLuckyShoot::PlaceBalls(const LuckyShotData& layout) {
    Pools& table = Pools::Instance();
    for (PoolBall* old : table.CustomBallsArray()) {
        old->Reset();  // takes a potted one out of the tray
        old->Destroy();
    }
    table.CueBall()->Reset();
    table.CueBall()->SetPlanePosition(layout.CueballData.Position);
    for (const LevelData::BallData& entry : layout.BallDatas) {
        PoolBall* ball = table.AddCustomBall(entry.Type, entry.ID, entry.Position);
        // If a layout held several lucky balls, the last one would count.
        if (ball && entry.Type == BallType::LUCKY) ballLucky_ = ball;
    }
    if (ballLucky_) ballLucky_->OpenFocus();
}

// Leaves the turn unopened: the controls stay hidden until the player accepts the dialog, which
// calls TurnBegin.
void PoolRuleLuckyShoot::StartGame() {
    PoolRule::StartGame();
    SetState(GlobalState::IDLE);
    PoolGame::Instance().ShowControl(false);
    StartRoutine(WaitingPlayGame());
}

Routine PoolRuleLuckyShoot::WaitingPlayGame() {
    co_await Seconds(kIntroDelay);
    ShowPlayGame();
}

void PoolRuleLuckyShoot::ShowPlayGame() {
    // A bullseye has changed the layout, and the dialog must promise the new one's prizes.
    if (turn > 0) CreateLuckyShoot();
    // Accepting starts the turn; the other callback puts the way to play back on the HUD.
    if (auto* dialog = GameManager::Instance().OnShowDialog<LuckyShotDialogs>())
        dialog->ParseData(rewards_, {this, &PoolRuleLuckyShoot::TurnBegin},
                          {&Hud(), &TopMenuLuckyShoot::ShowButtonPlay});
}

void PoolRuleLuckyShoot::TurnBegin() {
    // The layout has placed the cue ball already; a cue ball potted by the last shot is still heard as a foul.
    if (std::exchange(isWhiteBallPotted, false)) SoundManager::Instance().Play("sfx_foul_ball");
    ballPootedThisRound.clear();
    PoolRule::TurnBegin();
    Hud().ShowButton(false);
    auto* seat = Hud().GetPlayerByPosition<LuckyShootPlayer>(0);
    if (ballLucky_) seat->SetTargetBall({ballLucky_.data()});
    seat->BeginTurn(turn, CallPockets::None, 0, kNoShotClock);
    ResetTurn();
}

// Turns the cue towards the lucky ball before the player aims; without such a ball the base rule's
// reset applies.
void PoolRuleLuckyShoot::ResetTurn() {
    if (ballLucky_)
        PoolCue::Instance().ResetCueAngle(ballLucky_->Position(), 0, kPreAimTime);
    else
        PoolRule::ResetTurn();
}

void PoolRuleLuckyShoot::OnFireBall() {
    PoolRule::OnFireBall();
    // The shot is recorded at the strike, not at the result, so leaving while the balls still roll
    // does not skip it.
    UserLuckyShot::Instance().Shot();
}

Routine PoolRuleLuckyShoot::CheckResultAndChangeTurn(float time) {
    // Mission progress is reported before the wait, because LeaveGame stops the routines and would
    // cut off whatever follows.
    ReportProgress(MissionID::PLAY_LUCKY_SHOT);
    MissionDatas::Instance().CheckShowNotify();
    co_await Seconds(time);
    SetState(GlobalState::GAMEOVER);
    if (const std::optional<int> rank = RankReached()) {
        WinPrize(*rank);
    } else {
        SoundManager::Instance().Play("sfx_ls_fail");
        StartRoutine(OnWaitingReward(std::nullopt));
    }
}

// No rank means no prize: the lucky ball is missing, out of play, or at rest outside the rings. A
// ball 0.6 from the centre has rank 3.
std::optional<int> PoolRuleLuckyShoot::RankReached() const {
    if (!ballLucky_ || ballLucky_->IsBallDisable()) return std::nullopt;
    return PoolLuckyTarget::RankAt(MathTools::DistanceBetween(ballLucky_->Position(), target_->Position()));
}

void PoolRuleLuckyShoot::WinPrize(int rank) {
    // Ranks count from 1 and the array from 0, so rank 2 takes reward2nd. RankAt yields only 1 to
    // 4, which keeps the index in range.
    const BoosterCommodity prize =
        std::array{rewards_.reward1st, rewards_.reward2nd, rewards_.reward3rd, rewards_.reward4th}.at(rank - 1);
    // Paid before it is shown, because the player may leave at any moment.
    UserProfile::Instance().AddBooster(LogSource::Lucky_Shot, prize);
    // Only the number changes here. The table keeps the old layout until CreateLuckyShoot next
    // runs, so the celebration plays on the rings that were hit.
    if (rank == kBullseye) lastid() = RandomId();
    // The prize is captured by value, as the callback runs only after the ring has faded and this
    // method has returned.
    target_->Reward(rank, {this, [this, prize] { StartRoutine(OnWaitingReward(prize)); }});
    SoundManager::Instance().Play(rank == kBullseye ? "sfx_ls_yellow" : "sfx_ls_other");
}

// A miss leads straight to the offer of another shot. A win first opens the box with the prize,
// and the offer follows when that dialog closes.
Routine PoolRuleLuckyShoot::OnWaitingReward(std::optional<BoosterCommodity> prize) {
    co_await Seconds(kPrizeDelay);
    if (!prize) {
        OfferNewMatch(LanguageManager::GetString("LUCKYSHOT_TITLEFREE", LanguageCategory::Games),
                      AdsVideoLocal::LUCKY_SHOW_TRY_AFTER_SHOW_FAIL);
        co_return;
    }
    const OpenBoxV2Dialog::Pack pack(std::vector<BoosterCommodity>(1, *prize));
    if (auto* dialog = GameManager::Instance().OnShowDialog<OpenBoxV2Dialog>(pack))
        dialog->OnClosing.Add(this,
                              [this] { OfferNewMatch("FREE SHOT", AdsVideoLocal::LUCKY_SHOT_TRY_AFTER_SHOT_SUCCESS); });
}

void PoolRuleLuckyShoot::OfferNewMatch(const QString& title, const QString& placement) {
    // A video cut short leaves the bar's offer too, as a "no" does, or the player could only leave.
    OfferShotForVideo(title, placement, {&JoinGameHelper::Instance(), &JoinGameHelper::JoinLuckyShot},
                      {&Hud(), &TopMenuLuckyShoot::ShowButtonPlay});
}

// Chains three steps: the message box, the video, and then one of the two callbacks. The lambdas
// capture by value because they run long after this method has returned.
void PoolRuleLuckyShoot::OfferShotForVideo(const QString& title, const QString& placement, Callback<> renewed,
                                           Callback<> declined) {
    const auto onVideoEnded = [renewed, declined](bool watched) {
        if (!watched) return declined();
        // The video is credited before `renewed` runs, so the code that starts the next shot
        // already finds it counted.
        UserLuckyShot::Instance().WatchVideo();
        renewed();
    };
    const auto watch = [this, placement, onVideoEnded, declined] {
        AdsManager::Instance().ShowVideoReward(placement, {this, onVideoEnded}, declined);
    };
    MessageBox::Instance()
        .ShowMessageBox(title, LanguageManager::GetString("LUCKYSHOT_FREE_DES", LanguageCategory::Games))
        .SetEvent({this, watch}, declined)
        .SetButtonYes(LanguageManager::GetString("TITLE_WATCH", LanguageCategory::Commons));
}

void PoolRuleLuckyShoot::LeaveGame() {
    // Stops pending waits first; otherwise one could still open a dialog after the player has left
    // the table.
    StopAllRoutines();
    PoolRule::LeaveGame();
}
