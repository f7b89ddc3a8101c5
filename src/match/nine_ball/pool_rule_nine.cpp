/*
 * Decides nine-ball turns from the lowest ball still on the table. UpdateTargets picks that ball,
 * the contact and potting callbacks record what the shot did, and FindFoul, CheckGameOver and
 * SettleTurn judge it from those records. WinGame shows the result with a rematch, and leaving
 * clears the score of the series.
 */
#include "match/nine_ball/pool_rule_nine.h"

#include "match/entry/join_game_helper.h"
#include "match/hud/game_result_vs_friend_dialog.h"
#include "match/nine_ball/top_menu_pool_nine.h"
#include "match/players/standard_player.h"
#include "player_data/record/user_info.h"
#include "shell/core/game_manager.h"
#include "table/cue/cue_and_guidelines.h"
#include "table/scene/pool_game.h"
#include "table/scene/pools.h"

namespace {

constexpr int kNineBall = 9;
/// Seconds; no cue adds to them.
constexpr float kShotClock = 30;

}  // namespace

void PoolRuleNine::JoinGame() {
    PoolRuleVersus::JoinGame();
    balls_ = Pools::Instance().ResetBallPool9();
}

float PoolRuleNine::GetMaxTimePerRound() const {
    return kShotClock;
}

void PoolRuleNine::ChangeCue(const CueStats& cueStats) {
    if (PoolPlayer* user = GetPlayerById(UserInfo::Instance().id)) user->ChangeCue(cueStats, !player()->isBot());
}

PoolBall* PoolRuleNine::GetNextBall() const {
    // Takes the first ball still in play, so balls_ must run from the lowest number up.
    const auto lowest = std::ranges::find_if_not(balls_, &PoolBall::IsBallDisable);
    return lowest == balls_.end() ? nullptr : *lowest;
}

void PoolRuleNine::UpdateTargets() {
    targetBall_ = GetNextBall();
    if (!targetBall_) return Log::Error("KHONG TIM THAY TARGET BALL");
    if (auto* hud = PoolGame::Instance().GetTopMenu<TopMenuPoolNine>()) hud->UpdateBalls(balls_);
    player()->SetTargetBall({targetBall_});
}

void PoolRuleNine::ForbiddenBall(PoolBall* ball) {
    if (ball == targetBall_)
        CueAndGuidelines::Instance().Allow();
    else
        CueAndGuidelines::Instance().Forbidden();
}

void PoolRuleNine::WhiteBallHitBall(PoolBall* ball) {
    // Other balls are ignored rather than counted as a foul, so the flag means "the target was
    // touched", not "something was touched".
    if (ball == targetBall_) isWhiteBallHitBall = true;
}

void PoolRuleNine::PottedBall(PoolBall* ball, PocketIndexes pocket) {
    PoolRuleVersus::PottedBall(ball, pocket);
    // Balls potted on the break do not add to the combo, nor does the cue ball.
    if (!firstRound() && ball->ballType != BallType::WHITE) AddComboCurrent();
}

// The first match wins, so a shot that both pots the cue ball and misses the target reports
// CueBallPotted. On the break, contact and cushions are not checked here, only the break's
// strength.
std::optional<Foul> PoolRuleNine::FindFoul() const {
    if (isWhiteBallPotted) return Foul::CueBallPotted;
    if (IsTimeUp()) return Foul::TimeUp;
    if (firstRound()) return IsWeakBreak() ? std::optional(Foul::WeakBreak) : std::nullopt;
    if (!isWhiteBallHitBall) return Foul::NoContact;
    if (IsNoCushion()) return Foul::NoCushion;
    return std::nullopt;
}

std::optional<int> PoolRuleNine::CheckGameOver() {
    if (Pools::Instance().GetBall(kNineBall)->BallState() != PoolBall::State::POTTED) return std::nullopt;
    // Potting the 9 ends the match even when it is not the target: a clean shot wins, and one with
    // a foul gives the match to the opponent.
    return FindFoul() ? opponentPlayerIndex() : currentPlayerIndex;
}

void PoolRuleNine::SettleTurn(bool foul) {
    // The player stays at the table only after a shot without a foul that potted something.
    if (foul || ballPootedThisRound.empty()) PassTurn();
}

void PoolRuleNine::WinGame(int playerIndex) {
    PoolRuleVersus::WinGame(playerIndex);
    auto* result = GameManager::Instance().OnShowDialog<GameResultVsFriendDialog>();
    if (!result) return;
    // Copied because the rematch callback may run when the seat no longer holds its player.
    const PlayerModel opponent = *players[1]->Info();
    result->ParseData(*players[0]->Info(), opponent, playerIndex,
                      {this, [opponent] { JoinGameHelper::Instance().Pool9(opponent); }});
}

void PoolRuleNine::LeaveGame() {
    ConfirmLeave({this, &PoolRuleNine::OnLeaveGame});
}

void PoolRuleNine::OnLeaveGame() {
    // Runs only once leaving is confirmed, so a cancelled exit keeps the score.
    ClearScore();
    PoolRule::LeaveGame();
}
