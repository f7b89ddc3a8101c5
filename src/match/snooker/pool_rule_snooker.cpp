/*
 * Scores a snooker frame on the two-seat turn cycle. UpdateTargets gives the shooter the balls
 * that are on, the first contact is kept in firstHit_, and after the shot FindFoul and JudgePot
 * read it together with phase_ and the potted balls. ScoreShot turns both verdicts into points for
 * one seat. SettleTurn moves the phase after scoring, because the verdicts depend on the phase the
 * shot was played in. A shot that clears the last colours is scored by CheckGameOver.
 */
#include "match/snooker/pool_rule_snooker.h"

#include "match/snooker/snooker_player.h"
#include "shell/dialogs/text_area.h"
#include "table/cue/cue_and_guidelines.h"
#include "table/scene/pools.h"

namespace {

constexpr int kLeastPenalty = 4;

bool IsRed(const PoolBall* ball) {
    return ball->ballType == BallType::REDCUSTOM;
}

// A colour is worth its ball ID less one, so ID 7 gives 6; a red gives 1 whatever its ID.
int ValueOf(const PoolBall* ball) {
    return IsRed(ball) ? 1 : ball->GetBallID() - 1;
}

// The list must not be empty, since max has no result for an empty range; JudgePot returns before
// this when nothing dropped.
int HighestValue(const std::vector<PoolBall*>& balls) {
    return ValueOf(std::ranges::max(balls, {}, ValueOf));
}

bool AreAllDown(const std::vector<PoolBall*>& balls) {
    return std::ranges::all_of(balls, &PoolBall::IsBallDisable);
}

}  // namespace

SnookerPlayer& PoolRuleSnooker::Seat(int index) const {
    return *qobject_cast<SnookerPlayer*>(players.at(index));
}

void PoolRuleSnooker::JoinGame() {
    PoolRuleVersus::JoinGame();
    colours_ = Pools::Instance().ResetSnooker(reds_);
}

// The first contact must be forgotten here, or WhiteBallHitBall would keep the one from the shot
// before.
void PoolRuleSnooker::TurnBegin() {
    firstHit_ = nullptr;
    PoolRuleVersus::TurnBegin();
}

void PoolRuleSnooker::UpdateTargets() {
    std::vector<PoolBall*> on = phase_ == TargetBall::Red ? reds_ : colours_;
    std::erase_if(on, [](const PoolBall* ball) { return ball->IsBallDisable(); });
    // Keeps the first colour still up, so colours_ has to run from the lowest value to the
    // highest.
    if (phase_ == TargetBall::Over && !on.empty()) on.resize(1);
    player()->SetTargetBall(std::move(on));
}

void PoolRuleSnooker::ForbiddenBall(PoolBall* ball) {
    if (!player()) return;
    if (std::ranges::count(player()->BallsList(), ball) > 0)
        CueAndGuidelines::Instance().Allow();
    else
        CueAndGuidelines::Instance().Forbidden();
}

void PoolRuleSnooker::WhiteBallHitBall(PoolBall* ball) {
    if (!firstHit_) firstHit_ = ball;
    PoolRuleVersus::WhiteBallHitBall(ball);
}

std::optional<Foul> PoolRuleSnooker::FindFoul() const {
    if (isWhiteBallPotted) return Foul::CueBallPotted;
    if (IsTimeUp()) return Foul::TimeUp;
    if (!firstHit_) return Foul::NoContact;
    // The two sides differ when a colour is hit with a red on, or a red with a colour on.
    if (phase_ != TargetBall::Over && IsRed(firstHit_) != (phase_ == TargetBall::Red)) return Foul::WrongBall;
    return std::nullopt;
}

bool PoolRuleSnooker::HandleFouls() {
    const std::optional<Foul> foul = FindFoul();
    // A wrong first touch is told by the judgement of the pot, and only when a red was on and something dropped.
    if (foul && foul != Foul::WrongBall) AnnounceFoul(*foul);
    return foul.has_value();
}

int PoolRuleSnooker::FoulPoint() const {
    const std::optional<Foul> foul = FindFoul();
    if (foul == Foul::CueBallPotted) return kLeastPenalty;
    if (foul == Foul::WrongBall) return IsRed(firstHit_) ? kLeastPenalty : ValueOf(firstHit_);
    return 0;
}

// An empty pot is neither valid nor penalised, which leaves a plain miss to FoulPoint.
PoolRuleSnooker::Pot PoolRuleSnooker::JudgePot() const {
    const std::vector<PoolBall*>& potted = ballPootedThisRound;
    if (potted.empty()) return {};
    if (phase_ == TargetBall::Red) {
        if (!firstHit_ || !IsRed(firstHit_)) {
            AnnounceShooter("RULE_HITWRONGBALL", "<color=yellow>{0}</color> {1} ");
            return {.penalty = kLeastPenalty};
        }
        return std::ranges::all_of(potted, IsRed) ? Pot{.isValid = true} : Pot{.penalty = HighestValue(potted)};
    }
    if (potted.size() > 1) return {.penalty = HighestValue(potted)};
    // A single colour that was not the first one touched costs its value but at least 4: a pot
    // worth 2 costs 4, one worth 6 costs 6.
    if (potted.front() != firstHit_) return {.penalty = std::max(kLeastPenalty, ValueOf(potted.front()))};
    if (!IsRed(firstHit_)) return {.isValid = true};
    TextArea::Instance().ShowMessage("Bi rơi xuống lỗ k phải là bi mục tiêu");
    return {.penalty = ValueOf(firstHit_)};
}

// Runs once for a shot, as it adds points and JudgePot may show a message. The opponent gets the
// larger of the two penalties, not their sum; a miss without either adds 0.
bool PoolRuleSnooker::ScoreShot() {
    const Pot pot = JudgePot();
    const bool scored = pot.isValid && !FindFoul();
    if (scored)
        Seat(currentPlayerIndex).AddPoint(ValueOf(firstHit_));
    else
        Seat(opponentPlayerIndex()).AddPoint(std::max(FoulPoint(), pot.penalty));
    return scored;
}

void PoolRuleSnooker::SettleTurn(bool /*foul*/) {
    isHandleWhiteball = isWhiteBallPotted;
    const bool scored = ScoreShot();
    // Must come before the phase changes: the colour potted after the last red is still played
    // under Number and returns to the table, while one scored under Over stays down.
    if (!scored || phase_ != TargetBall::Over) RespotColours();
    if (scored && phase_ == TargetBall::Red)
        phase_ = TargetBall::Number;
    else
        phase_ = AreAllDown(reds_) ? TargetBall::Over : TargetBall::Red;
    if (!scored) PassTurn();
}

void PoolRuleSnooker::RespotColours() {
    for (const PoolBall* ball : ballPootedThisRound) {
        if (!IsRed(ball)) Pools::Instance().PutBallSnooker(ball->GetBallID());
    }
}

// An empty result lets the match go on. The last shot's points go in before the scores are
// compared, since they can change the winner.
std::optional<int> PoolRuleSnooker::CheckGameOver() {
    if (phase_ != TargetBall::Over || !AreAllDown(colours_)) return std::nullopt;
    ScoreShot();
    const int lead = Seat(currentPlayerIndex).Point() - Seat(opponentPlayerIndex()).Point();
    // A tie goes to whoever potted the last ball, unless the cue ball followed it.
    return lead > 0 || (lead == 0 && !isWhiteBallPotted) ? currentPlayerIndex : opponentPlayerIndex();
}
