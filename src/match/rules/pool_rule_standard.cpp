/*
 * Judges eight-ball from `shot_`, a small record that the table's reports fill during a shot and
 * `TurnBegin` clears. The base routine asks in a fixed order: `FindFoul`, then `CheckGameOver`,
 * then `SettleTurn`, which may close the table and decides who plays on. All three depend on the
 * shooter's target type, where NONE means an open table and BLACK means that only the black is
 * left to play.
 */
#include "match/rules/pool_rule_standard.h"

#include "match/players/standard_player.h"
#include "progression/missions/mission_datas.h"
#include "shop/ads/ads_manager.h"
#include "table/balls/pool_ball.h"
#include "table/cue/cue_and_guidelines.h"
#include "table/cue/pool_cue.h"
#include "table/scene/pools.h"

void PoolRuleStandard::StartGame() {
    PoolRuleVersus::StartGame();
    MissionDatas::Instance().CheckShowNotify();
    ShowBanner();
}

void PoolRuleStandard::ShowBanner() {
    AdsManager::Instance().ShowBanner();
}

void PoolRuleStandard::TurnBegin() {
    // Cleared first, so that nothing the base runs at the start of a turn sees the contacts or the
    // call of the last shot.
    shot_ = {};
    PoolRuleVersus::TurnBegin();
}

void PoolRuleStandard::UpdateTargets() {
    for (PoolPlayer* seat : players) seat->UpdateBallTarget();
}

BallType PoolRuleStandard::ShooterGroup() const {
    return player()->TargetBallType();
}

bool PoolRuleStandard::IsTableOpen() const {
    return ShooterGroup() == BallType::NONE;
}

bool PoolRuleStandard::MayHitFirst(BallType type) const {
    return IsTableOpen() ? type != BallType::BLACK : type == ShooterGroup();
}

// On an open table even the black counts. A black potted by the break is reset by `CheckGameOver`
// and still keeps the shooter at the table.
bool PoolRuleStandard::CountsForShooter(const PoolBall* ball) const {
    return IsTableOpen() || ball->ballType == ShooterGroup();
}

bool PoolRuleStandard::IsBlackPotted() {
    return Pools::Instance().GetBall(kBlackBall)->BallState() == PoolBall::State::POTTED;
}

void PoolRuleStandard::ForbiddenBall(PoolBall* targetBall) {
    if (!player() || !targetBall) return;
    if (MayHitFirst(targetBall->ballType))
        CueAndGuidelines::Instance().Allow();
    else
        CueAndGuidelines::Instance().Forbidden();
}

void PoolRuleStandard::EndDragBall() {
    if (firstRound() || CallPocketMode() == CallPockets::None) return PoolRuleVersus::EndDragBall();
    // The pocket is named anew from where the cue ball now lies.
    PoolCue::Instance().Show();
    BeginShooterTurn();
}

bool PoolRuleStandard::IsCallPocket() const {
    return player() && player()->IsCallPocket(CallPocketMode());
}

bool PoolRuleStandard::OnCallPocket(PocketIndexes pocket, bool isBot) {
    if (firstRound() || CallPocketMode() == CallPockets::None) return false;
    // A call must come from the side whose turn it is, so a person cannot name a pocket for the
    // bot, nor the bot for a person.
    return isBot == player()->isBot() && player()->CallPocket(pocket);
}

void PoolRuleStandard::WhiteBallHitBall(PoolBall* ball) {
    // The base sets the flag only afterwards, so this order records the first contact and ignores
    // later ones.
    if (!isWhiteBallHitBall) shot_.whiteBallHitBallType = ball->ballType;
    PoolRuleVersus::WhiteBallHitBall(ball);
}

void PoolRuleStandard::PottedBall(PoolBall* ball, PocketIndexes pocket) {
    PoolRuleVersus::PottedBall(ball, pocket);
    // Balls dropped by the break choose no group: a stripe potted then leaves the table open.
    if (firstRound() || ball->ballType == BallType::WHITE) return;
    if (IsTableOpen() && ball->ballType != BallType::BLACK && shot_.pottedBallType == BallType::NONE)
        shot_.pottedBallType = ball->ballType;
    if (ball->ballType == ShooterGroup() && pocket == player()->PocketCall()) shot_.callMade = true;
    if (CountsForShooter(ball)) AddComboCurrent();
}

// The first match wins, so the order ranks the fouls: a potted cue ball hides the others, and a
// break never reaches the checks on contact and groups.
std::optional<Foul> PoolRuleStandard::FindFoul() const {
    if (isWhiteBallPotted) return Foul::CueBallPotted;
    if (IsTimeUp()) return Foul::TimeUp;
    if (firstRound()) return IsWeakBreak() ? std::optional(Foul::WeakBreak) : std::nullopt;
    // Must precede the group check: after a miss the recorded type is NONE, which is not black and
    // would pass as a legal hit on an open table.
    if (!isWhiteBallHitBall) return Foul::NoContact;
    if (!MayHitFirst(shot_.whiteBallHitBallType)) return Foul::WrongBall;
    if (!IsTableOpen() && IsNoCushion()) return Foul::NoCushion;
    if (ShooterGroup() == BallType::BLACK && IsBlackPotted() && IsCallMissed()) return Foul::BlackInWrongPocket;
    return std::nullopt;
}

bool PoolRuleStandard::IsCallMissed() const {
    return IsCallPocket() && !shot_.callMade;
}

std::optional<int> PoolRuleStandard::CheckGameOver() {
    if (!IsBlackPotted()) return std::nullopt;
    if (firstRound()) {
        Pools::Instance().ResetEightBall();
        return std::nullopt;
    }
    // The flag was just set from this shot's fouls, so here it means that the black dropped with a
    // foul, which loses the match.
    if (isHandleWhiteball) return opponentPlayerIndex();
    // The group's last ball may have dropped in this very shot.
    player()->UpdateBallTarget();
    return ShooterGroup() == BallType::BLACK ? currentPlayerIndex : opponentPlayerIndex();
}

void PoolRuleStandard::SettleTurn(bool foul) {
    // Kept before the turn can pass; at the end, comparing it with `player()` tells whether the
    // shooter stayed.
    const StandardPlayer* shooter = player();
    const bool closesTable = !foul && shot_.pottedBallType != BallType::NONE;
    if (closesTable) SetTargetBall();

    const bool scored =
        std::ranges::any_of(ballPootedThisRound, [this](const PoolBall* ball) { return CountsForShooter(ball); });
    if (foul || !scored) {
        PassTurn();
    } else if (!closesTable && IsCallMissed()) {
        Announce("RULE_CALLPOCKFAIL");
        PassTurn(false);
    }
    if (!shooter->isBot()) LogEventFireBall(player() == shooter);
}

void PoolRuleStandard::SetTargetBall() {
    AssignGroups(true, true);
}

// Must run before the turn passes, while `player()` is still the one who potted, and with a group
// recorded: NONE would give the opponent solids.
void PoolRuleStandard::AssignGroups(bool showShooterBanner, bool showOpponentBanner) {
    player()->SetBallType(shot_.pottedBallType, showShooterBanner);
    OpponentPlayer()->SetBallType(shot_.pottedBallType == BallType::SOLID ? BallType::STRIPE : BallType::SOLID,
                                  showOpponentBanner);
}

void PoolRuleStandard::WinGame(int playerIndex) {
    AdsManager::Instance().HideBanner();
    PoolRuleVersus::WinGame(playerIndex);
    HidePopup();
}
