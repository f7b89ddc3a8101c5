/*
 * Enters a match of a named mode and plays the human seats until it ends, reporting the shots of
 * all seats. PlayToTheEnd runs PlayFrame before each frame, which plans once a turn and then lets
 * the executor work the cue. A strike is noted together with its plan and held until the balls
 * rest; then its result is known and it goes to onShot.
 */
#include "support/auto_player.h"

#include <map>

#include "match/entry/join_game_helper.h"
#include "match/players/player_profiles.h"
#include "match/tutorial/tutorial_datas.h"
#include "player_data/statistics/user_statistics.h"
#include "support/match_driver.h"
#include "table/bot/ai_player.h"
#include "table/scene/pool_game.h"
#include "table/scene/pools.h"

namespace {

const std::map<QString, void (*)(JoinGameHelper&)> kEntries{
    {"room", [](JoinGameHelper& entry) { entry.JoinGame(nullptr, GameUtils::GetRandomUser(), GameType::AI); }},
    {"friend", [](JoinGameHelper& entry) { entry.VsFriend(); }},
    {"nine", [](JoinGameHelper& entry) { entry.Pool9(); }},
    {"quickfire", [](JoinGameHelper& entry) { entry.QuickFire(); }},
    {"luckyshot", [](JoinGameHelper& entry) { entry.JoinLuckyShot(); }},
    {"event", [](JoinGameHelper& entry) { entry.PoolEvent(); }},
    {"snooker", [](JoinGameHelper& entry) { entry.PoolSnooker(); }},
};

}  // namespace

QStringList AutoPlayer::Modes() {
    QStringList names;
    // The map is sorted by key, so the names come in alphabetical order.
    for (const auto& entry : kEntries) names << entry.first;
    return names;
}

bool AutoPlayer::Start(const QString& mode) {
    game_.StartFromSave(
        R"({"userDatas":{"info":{"isNewUser":false},"statistics":{"totalGamePlayed":37,"totalGameWon":28}}})");
    TutorialDatas::SetTutorialPhase(TutorialDatas::TUT_PHASE_FINAL);
    // An unknown mode throws here, so pass a name that Modes returns.
    kEntries.at(mode)(JoinGameHelper::Instance());
    if (!MatchDriver(game_).WaitForMatch()) return false;
    if (mode == "luckyshot") game_.TapEach({"takeShot"});
    return true;
}

bool AutoPlayer::PlayToTheEnd(float seconds) {
    PoolRule::onFireBall().Add(this, &AutoPlayer::NoteStrike);
    return game_.WaitUntil(
        [this] {
            const PoolRule* rule = PoolGame::Rule();
            // A match whose rule is already gone counts as ended too.
            if (!rule || rule->GetGameState() == GameState::ENDING || rule->State() == GlobalState::GAMEOVER)
                return true;
            PlayFrame();
            return false;
        },
        seconds);
}

void AutoPlayer::PlayFrame() {
    const PoolRule& rule = *PoolGame::Rule();
    const PoolPlayer* seat = rule.CurrentPlayer();
    if (rule.State() != GlobalState::IDLE && rule.State() != GlobalState::DRAG_WHITEBALL) return;
    // Comes before the test for a bot's seat, so that bots' shots are reported as well.
    ReportShot();
    if (!rule.isPlaying() || !seat || seat->isBot()) return;

    // The exchange yields the turn planned last, so a new plan is made on the first frame of a
    // turn and kept for the rest of it. The initial -1 makes the first turn differ.
    if (std::exchange(plannedTurn_, rule.TurnIndex()) != rule.TurnIndex()) {
        executor_ = std::make_unique<AI::AIExecutor>(*seat);
        executor_->SetDecision(AI::AIDecider::Decide(AI::AICollector(*seat).Collect()));
    }
    executor_->Execute();
}

void AutoPlayer::NoteStrike() {
    const auto* bot = qobject_cast<const AIPlayer*>(PoolGame::Rule()->CurrentPlayer());
    const AI::DecidedMessage* plan = bot ? bot->Decision() : executor_ ? &executor_->Decision() : nullptr;
    // A shot without a target ball, or without a plan, goes unreported.
    if (!plan || !plan->targetBall) return;
    // The angle is worked out at the strike, because the cue ball's position changes once it
    // rolls.
    rolling_ = {*plan, AI::AIDecider::CutAngle(Pools::Instance().CueBall()->GetPosition(), *plan->targetBall,
                                               *plan->targetPocket)};
}

void AutoPlayer::ReportShot() {
    if (!rolling_) return;
    rolling_->potted = rolling_->plan.targetBall->IsBallDisable();
    // Empties the held shot before the listeners run, so each strike is reported once.
    onShot(*std::exchange(rolling_, std::nullopt));
}
