/*
 * Drives a match between two seats with a shot clock and ball in hand. A turn ends in
 * `CheckResultAndChangeTurn`, started either by the balls coming to rest or by the clock running
 * out. It asks the derived rule for a foul, a winner and who plays on, and then begins the next
 * turn. `isHandleWhiteball` carries the foul across that border: it is set by the verdict and
 * gives ball in hand to whichever seat is current when `TurnBegin` runs.
 */
#include "match/rules/pool_rule_versus.h"

#include "match/entry/join_game_helper.h"
#include "match/hud/top_menu.h"
#include "match/players/standard_player.h"
#include "match/rules/match_series.h"
#include "platform/engine/clock.h"
#include "platform/engine/random.h"
#include "platform/engine/text.h"
#include "player_data/language/language_manager.h"
#include "shell/core/game_define.h"
#include "shell/dialogs/text_area.h"
#include "table/balls/pool_ball.h"
#include "table/bot/ai_decider.h"
#include "table/cue/pool_cue.h"
#include "table/scene/pool_game.h"
#include "table/scene/pools.h"

namespace {

constexpr int kSeats = 2;
/// Seconds between the end of the shot clock and the verdict.
constexpr float kTimeUpWait = 0.1f;
/// Cushion touches that make a break legal when it pots nothing.
constexpr int kBreakCushions = 4;

}  // namespace

StandardPlayer* PoolRuleVersus::player() const {
    return dynamic_cast<StandardPlayer*>(CurrentPlayer());
}

StandardPlayer* PoolRuleVersus::OpponentPlayer() const {
    // Both seats must be taken: `at` throws for a missing one, where `player()` gives null.
    return dynamic_cast<StandardPlayer*>(players.at(opponentPlayerIndex()));
}

int PoolRuleVersus::opponentPlayerIndex() const {
    // Seat 0 gives 1, and seat 1 gives (1 + 1) % 2 = 0.
    return (currentPlayerIndex + 1) % kSeats;
}

int PoolRuleVersus::GetScoreByIndex(int index) const {
    return index >= 0 && index < std::ssize(players) ? MatchSeries::Instance().Wins(players[index]->PlayerId()) : 0;
}

void PoolRuleVersus::ClearScore() {
    MatchSeries::Instance().Clear();
}

void PoolRuleVersus::StartGame() {
    // The base sets `turn` to 0, so the `TurnBegin` inside `BeginBreak` makes it 1, the number
    // that marks the break.
    PoolRule::StartGame();
    callPocket_ = GetCallPockets();
    BeginSeries();
    BeginBreak();
}

void PoolRuleVersus::BeginSeries() {
    MatchSeries::Instance().Begin(players[0]->PlayerId(), players[1]->PlayerId());
    if (auto* hud = PoolGame::Instance().GetTopMenu<TopMenuVersus>())
        hud->UpdateScorePlayer(GetScoreByIndex(0), GetScoreByIndex(1));
}

void PoolRuleVersus::BeginBreak() {
    // Set without a foul, so that the first `TurnBegin` lets the breaker place the cue ball.
    isHandleWhiteball = true;
    currentPlayerIndex = GetFirstPlayer();
    OpponentPlayer()->EndTurn();
    TurnBegin();
    player()->NextTurnBegin();
    AnnounceShooter("RULE_BREAKING", "<color=yellow>{0}</color> {1}!");
}

int PoolRuleVersus::GetFirstPlayer() const {
    return Random::Main().Range(0, kSeats);
}

CallPockets PoolRuleVersus::GetCallPockets() const {
    const GameRoomConfig* room = JoinGameHelper::Instance().GameConfig();
    return room ? room->callPocket : CallPockets::None;
}

// The shooter's own seconds come on top of the standard time, so the limit belongs to the current
// seat and must be asked for after the seat has changed.
float PoolRuleVersus::GetMaxTimePerRound() const {
    return player()->GetTimePlayer() + GameDefine::TIME_PER_ROUND_STANDARD;
}

void PoolRuleVersus::TurnBegin() {
    // The base clears this flag and has by then brought a potted cue ball back. Without the copy,
    // that ball would be reset a second time below; after a foul that left it on the table, the
    // reset happens only here.
    const bool cueBallComesBack = isWhiteBallPotted;
    PoolRule::TurnBegin();
    Pools::Instance().CallPocket(PocketIndexes::None);
    if (isHandleWhiteball) {
        if (!cueBallComesBack) OnWhiteBallInPotter();
        SetState(GlobalState::DRAG_WHITEBALL);
        player()->BallInHand();
    }
    isCountdown_ = true;
    timeInRound = GetMaxTimePerRound();
    ballHitRailCount_ = 0;
    UpdateTargets();
    BeginShooterTurn();
}

void PoolRuleVersus::BeginShooterTurn() {
    player()->BeginTurn(turn, callPocket_, 0, GetMaxTimePerRound());
    ResetTurn();
}

void PoolRuleVersus::ResetTurn() {
    const PoolBall* target = AI::AIDecider::GetTarget(AI::AICollector::Collect(*player()));
    if (target)
        PoolCue::Instance().ResetCueAngle(target->Position(), 0, kPreAimTime);
    else
        PoolRule::ResetTurn();
}

void PoolRuleVersus::CustomUpdate() {
    if (!isCountdown_) return;
    timeInRound -= Clock::DeltaTime();
    player()->CustomUpdate();
    player()->UpadteCountDown(timeInRound, GetMaxTimePerRound());
    if (IsTimeUp()) StartRoutine(CheckResultAndChangeTurn(kTimeUpWait));
}

void PoolRuleVersus::OnFireBall() {
    PoolRule::OnFireBall();
    // The remaining time is kept as it stands, so a shot struck with 2 seconds left is not judged
    // as late while the balls roll.
    isCountdown_ = false;
}

void PoolRuleVersus::BallHitRail() {
    // Cushions touched before the cue ball meets a ball do not count towards a legal shot.
    if (isWhiteBallHitBall) ++ballHitRailCount_;
}

void PoolRuleVersus::AddComboCurrent() {
    player()->AddCombo();
}

Routine PoolRuleVersus::CheckResultAndChangeTurn(float time) {
    // With the clock stopped, `CustomUpdate` returns early and cannot start another verdict while
    // this one waits.
    isCountdown_ = false;
    co_await EndOfFrame();
    co_await Seconds(time);
    // Leaving a tournament gives the match up at once, also in the middle of a shot.
    if (gameState == GameState::ENDING) co_return;

    // Stored before the winner is sought, because `CheckGameOver` may read it to see whether the
    // black fell with a foul.
    isHandleWhiteball = HandleFouls();
    if (const std::optional<int> winner = CheckGameOver()) {
        FinishMatch(*winner);
        co_return;
    }
    // Must come before `RecordPottedBalls`, which empties the list of this shot's balls that
    // settling reads.
    SettleTurn(isHandleWhiteball);
    RecordPottedBalls();
    co_await EndOfFrame();
    TurnBegin();
}

// ENDING stops `Update` and GAMEOVER makes `FireBall` refuse, so neither the clock nor a strike
// goes on under the result.
void PoolRuleVersus::FinishMatch(int winner) {
    WinGame(winner);
    EndGame();
    SetState(GlobalState::GAMEOVER);
}

void PoolRuleVersus::WinGame(int playerIndex) {
    MatchSeries::Instance().CountWin(players.at(playerIndex)->PlayerId(), playerIndex);
}

void PoolRuleVersus::PassTurn(bool announce) {
    player()->SetCombo(0);
    player()->EndTurn();
    // From here `player()` is the other seat: the calls above close the old shooter's turn, those
    // below open the new one's.
    currentPlayerIndex = opponentPlayerIndex();
    if (announce) AnnounceShooter("TURN_BEGIN");
    player()->NextTurnBegin();
}

bool PoolRuleVersus::HandleFouls() {
    const std::optional<Foul> foul = FindFoul();
    if (foul) AnnounceFoul(*foul);
    return foul.has_value();
}

bool PoolRuleVersus::IsWeakBreak() const {
    // Three touches with nothing potted is a weak break; three touches with one ball down is not.
    return ballHitRailCount_ < kBreakCushions && ballPootedThisRound.empty();
}

bool PoolRuleVersus::IsNoCushion() const {
    return ballHitRailCount_ == 0 && ballPootedThisRound.empty();
}

// Runs before the turn passes, so the messages with a name show the player who fouled.
void PoolRuleVersus::AnnounceFoul(Foul foul) const {
    switch (foul) {
        case Foul::CueBallPotted: return AnnounceShooter("RULE_POTCUEBALL");
        case Foul::TimeUp: return Announce("RULE_TIMEUP");
        case Foul::WeakBreak: return Announce("RULE_TEESHOTLOWER4");
        case Foul::NoContact: return Announce("RULE_CUEBALLDIDNOTSTRIKEANOTHER");
        case Foul::WrongBall: return AnnounceShooter("RULE_HITWRONGBALL", "<color=yellow>{0}</color> {1} ");
        case Foul::NoCushion: return Announce("RULE_NOBALLHITRAIL");
        case Foul::BlackInWrongPocket: return Announce("RULE_CALLBLACKBALLFAIL");
    }
}

void PoolRuleVersus::Announce(const QString& key) {
    TextArea::Instance().ShowMessage(LanguageManager::GetString(key, LanguageCategory::Games));
}

void PoolRuleVersus::AnnounceShooter(const QString& key, const QString& pattern) const {
    TextArea::Instance().ShowMessage(Format(pattern, Literal(Embedded(player()->Nickname())),
                                            LanguageManager::GetString(key, LanguageCategory::Games)));
}
