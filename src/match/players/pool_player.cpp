/*
 * Runs the part of a turn that seats share, whoever sits there. BeginTurn marks the seat as
 * active, lights up its target balls, puts its cue on the table and brightens its panel; EndTurn
 * takes back the focus, the timer and the panel. The shared state is targetBallType with
 * targetBalls: StartGame opens both, and UpdateBallTarget refills the list from the balls still in
 * play. ShowFocus reads that list as it stands, so it must be current before a turn begins.
 */
#include "match/players/pool_player.h"

#include "platform/engine/tween.h"
#include "table/balls/pool_ball.h"
#include "table/controls/ball_in_hand.h"
#include "table/controls/operate_area.h"
#include "table/cue/cue_and_guidelines.h"
#include "table/cue/pool_cue.h"
#include "table/scene/pool_game.h"
#include "table/scene/pools.h"

namespace {

constexpr int kGroupSize = 7;
constexpr float kWaitingAlpha = 0.5f;
constexpr float kPanelFadeTime = 0.2f;

}  // namespace

void PoolPlayer::JoinGame(const PlayerModel& model, int position) {
    IPlayer::JoinGame(model, position);
    if (timer) timer->SetValue(0);
}

void PoolPlayer::StartGame() {
    if (ballSlots) ballSlots->Clear();
    targetBallType = BallType::NONE;
    targetBalls.clear();
    SetCombo(0);
}

void PoolPlayer::BeginTurn(int turnIndex, float /*time*/, float /*totalTime*/) {
    isTurn = true;
    turn = turnIndex;
    ShowFocus();
    SetCue(true);
    HighlightPanel(true);
}

void PoolPlayer::EndTurn() {
    IPlayer::EndTurn();
    Pools::Instance().ResetFocusBall();
    if (timer) timer->SetValue(0);
    HighlightPanel(false);
    PoolGame::Instance().cueOperateArea->ChangeOperationType(GlobalState::NONE);
}

void PoolPlayer::HighlightPanel(bool atTheTable) {
    if (!canvasGroup) return;
    Tween::Kill(canvasGroup);
    Tween::Fade(canvasGroup, atTheTable ? 1 : kWaitingAlpha, kPanelFadeTime);
}

void PoolPlayer::ShowFocus() {
    Pools::Instance().ResetFocusBall();
    for (PoolBall* ball : targetBalls) ball->OpenFocus();
}

void PoolPlayer::BallInHand() {
    PoolGame::Instance().ballInHand->OnBallInHand(this);
}

void PoolPlayer::UpadteCountDown(float time, float totalTime) {
    // The bar fills as time runs out: with 7.5 of 30 seconds left it stands at 0.75. A full clock
    // gives 0, the value that JoinGame and EndTurn set; `totalTime` must not be 0.
    if (timer) timer->SetValue(1 - time / totalTime);
}

void PoolPlayer::RotateCue(float angle) {
    PoolCue::Instance().Rotate(angle);
}

void PoolPlayer::ShowFireSlider(bool isOn) {
    PoolGame::Instance().ShowControl(isOn);
}

float PoolPlayer::GetPowerStrength(float strength, bool /*isFirstRound*/) const {
    // A free seat counts as power 0 before the clamp, so the slider value is still scaled by a
    // figure within the limits.
    return std::clamp(player() ? player()->cue.powerStrength : 0, CueStats::MIN_POWER, CueStats::MAX_POWER) * strength;
}

float PoolPlayer::GetTimePlayer() const {
    return player() ? player()->cue.time : 0;
}

void PoolPlayer::ChangeCue(const CueStats& cueStats, bool isTurn) {
    // The model is changed first because SetCue hands the table a pointer to the cue inside it.
    if (player()) player()->SetCueData(cueStats);
    SetCue(isTurn);
}

void PoolPlayer::SetCue(bool isTurn) {
    if (isTurn) CueAndGuidelines::Instance().ChangeCue(player() ? &player()->cue : nullptr);
}

void PoolPlayer::UpdateBallTarget() {
    // On an open table the list stays as SetTargetBall left it.
    if (targetBallType == BallType::NONE) return;
    targetBalls.clear();
    // The groups lie on either side of the black: if that is 8, solids are 1 to 7 and stripes 9 to
    // 15.
    if (targetBallType == BallType::SOLID) AddBalls(kBlackBall - kGroupSize, kBlackBall - 1);
    if (targetBallType == BallType::STRIPE) AddBalls(kBlackBall + 1, kBlackBall + kGroupSize);
    // BLACK matches neither group above, so once the type has changed, later calls come through
    // here again and look up the black alone.
    if (targetBalls.empty()) {
        targetBallType = BallType::BLACK;
        AddBalls(kBlackBall, kBlackBall);
    }
    if (ballSlots) ballSlots->UpdateBalls(targetBalls);
}

void PoolPlayer::AddBalls(int min, int max) {
    for (int id = min; id <= max; ++id) {
        PoolBall* ball = Pools::Instance().GetBall(id);
        if (ball && !ball->IsBallDisable()) targetBalls.push_back(ball);
    }
}
