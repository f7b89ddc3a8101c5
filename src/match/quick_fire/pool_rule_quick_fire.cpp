/*
 * Runs a game against the clock, in which pots buy time. CustomUpdate counts timeInRound down each
 * frame and ends the run when it is used up. Potted balls add time and score at once, while
 * CheckResultAndChangeTurn settles the shot after a delay: it takes the penalty or breaks the
 * combo, records the balls and begins the next turn. TurnBegin sets up a new rack when enough
 * balls have gone.
 */
#include "match/quick_fire/pool_rule_quick_fire.h"

#include "match/quick_fire/quick_fire_player.h"
#include "platform/engine/clock.h"
#include "progression/missions/mission_datas.h"
#include "progression/missions/mission_id.h"
#include "shop/ads/ads_manager.h"
#include "table/scene/constant_data.h"
#include "table/scene/pool_game.h"
#include "table/scene/pools.h"

namespace {

constexpr float kSecondsForPot = 10;
constexpr float kSecondsForCueBall = 30;
constexpr int kPotsInRack = 14;

}  // namespace

QuickFirePlayer* PoolRuleQuickFire::player() const {
    return qobject_cast<QuickFirePlayer*>(CurrentPlayer());
}

void PoolRuleQuickFire::StartGame() {
    PoolRule::StartGame();
    // The two start equal but then differ: timeInRound runs down, while PlayTime grows with pots
    // and ignores penalties.
    timeInRound = player()->Data().PlayTime = ConstantData::TimeLimitQuickFire;
    player()->SetTime(timeInRound, true);
    TurnBegin();
}

void PoolRuleQuickFire::TurnBegin() {
    PoolRule::TurnBegin();
    if (std::ssize(ballPotteds) >= kPotsInRack) RackAgain();
    player()->BeginTurn(turn, 0, ConstantData::TimeLimitQuickFire);
    ResetTurn();
}

void PoolRuleQuickFire::RackAgain() {
    Pools::Instance().ResetAllBalls(true, true);
    // Emptied so that the count towards the next rack starts from 0.
    ballPotteds.clear();
    ++player()->Data().MaxRank;
}

void PoolRuleQuickFire::CustomUpdate() {
    if (!IsTimeUp()) timeInRound -= Clock::DeltaTime();
    player()->SetTime(timeInRound, false);
    // FinishRun sets GAMEOVER, so the IsOver test keeps later frames from finishing the run again.
    if (IsTimeUp() && !IsOver()) FinishRun();
    player()->CustomUpdate();
}

void PoolRuleQuickFire::FinishRun() {
    SetState(GlobalState::GAMEOVER);
    PoolGame::Instance().ShowControl(false);
    player()->GameOver();
    AdsManager::Instance().HideBanner();
    HidePopup();
}

void PoolRuleQuickFire::PottedBall(PoolBall* ball, PocketIndexes pocket) {
    // A ball that drops after the clock has run out still counts, though the result already stands.
    PoolRule::PottedBall(ball, pocket);
    // The cue ball earns nothing here; its penalty follows when the shot is settled.
    if (ball->ballType != BallType::WHITE) ScorePot(*ball);
    for (const int id : {MissionID::PLAY_FANCY, MissionID::POTTED_BALL_IN_FANCY, MissionID::POTTED_BALL})
        ReportProgress(id);
    MissionDatas::Instance().CheckShowNotify();
}

void PoolRuleQuickFire::ScorePot(const PoolBall& ball) {
    player()->AddBall(ball.GetBallID());
    player()->AddScore(ConstantData::QuickFireBallPottedPoint);
    timeInRound += kSecondsForPot;
    player()->Data().PlayTime += kSecondsForPot;
}

Routine PoolRuleQuickFire::CheckResultAndChangeTurn(float time) {
    co_await Seconds(time);
    // The clock keeps running during the wait, so the run may have ended by now.
    if (IsOver()) co_return;
    // A potted cue ball costs time but leaves the combo alone. With 40 seconds left, potting one
    // ball along with it gives 40 + 10 - 30 = 20.
    if (isWhiteBallPotted)
        timeInRound -= kSecondsForCueBall;
    else if (ballPootedThisRound.empty())
        player()->ComboBreak();
    // Must precede TurnBegin, which reads ballPotteds to decide on a new rack.
    RecordPottedBalls();
    TurnBegin();
}

void PoolRuleQuickFire::ChangeCue(const CueStats& cueStats) {
    player()->ChangeCue(cueStats, true);
}

void PoolRuleQuickFire::LeaveGame() {
    // The base method runs from the callback, so the game is left on confirmation and not on the
    // request.
    ConfirmLeave({this, [this] { PoolRule::LeaveGame(); }});
}
