/*
 * Runs the bot's turn from its start to the strike. BeginTurn makes a fresh executor and starts a
 * routine that, after a short pause, collects the candidates, decides on a shot and hands it over;
 * CustomUpdate then plays it frame by frame. UpadteCountDown can plan again when nothing is queued
 * and no shot has been fired. Chat runs beside this in routines of its own, with random delays.
 */
#include "table/bot/ai_player.h"

#include "platform/engine/random.h"
#include "player_data/cards/user_info_ingame_dialog.h"
#include "player_data/record/user_settings.h"
#include "shell/core/game_manager.h"
#include "table/bot/chat_ai_manager.h"
#include "table/scene/pool_game.h"
#include "table/scene/pools.h"

namespace {

constexpr float kPauseBeforePlanning = 0.5f;
/// The bot's power does not depend on its cue; only its break varies.
constexpr float kBotPower = 1.2f;
constexpr float kHardestBreak = 2;

bool IsChatMuted() {
    return UserSettingData::Instance().isMuteChat;
}

}  // namespace

void AIPlayer::StartGame() {
    StandardPlayer::StartGame();
    RandomShowChat(ChatType::HELLO);
}

void AIPlayer::BeginTurn(int turnIndex, CallPockets callPocket, float time, float totalTime) {
    // Cleared before the turn starts, since CallPocket refuses a second call while one stands.
    pocketCall = PocketIndexes::None;
    BeginTurn(turnIndex, time, totalTime);
    if (IsCallPocket(callPocket)) Pools::Instance().BeginCallPocket();
}

void AIPlayer::BeginTurn(int turnIndex, float, float) {
    PoolGame::Instance().SetMask(true);
    turn = turnIndex;
    isFireBall_ = false;
    HighlightPanel(true);
    SetCue(true);
    // Replacing the executor drops the last turn's unplayed steps. It must exist before the
    // routine starts, because PlanShot hands its plan to it.
    executor_ = std::make_unique<AI::AIExecutor>(*this);
    planning_.Stop();
    planning_ = StartRoutine(OnWaitingTurn());
}

void AIPlayer::NextTurnBegin() {
    if (turn > 1) RandomShowChat(ChatType::PROVOKE);
}

void AIPlayer::CustomUpdate() {
    StandardPlayer::CustomUpdate();
    if (executor_) executor_->Execute();
}

void AIPlayer::UpadteCountDown(float time, float totalTime) {
    StandardPlayer::UpadteCountDown(time, totalTime);
    // With a `totalTime` of 30, `time` must be below 15. An empty queue alone proves nothing, as
    // it is also empty during the pause before planning.
    const bool stalled = time < totalTime / 2 && !isFireBall_ && executor_ && !executor_->IsHasAction();
    if (stalled && !std::exchange(isBackupFireBall_, true)) PlanShot();
}

void AIPlayer::BallInHand() {
    StandardPlayer::BallInHand();
    // Comes after the base class so that the area ends up hidden; the executor moves the ball
    // itself.
    PoolGame::Instance().ballInHand->OnAreaHand(false);
}

bool AIPlayer::CallPocket(PocketIndexes pocket) {
    if (pocketCall != PocketIndexes::None) return false;
    pocketCall = pocket;
    Pools::Instance().CallPocket(pocket);
    return true;
}

float AIPlayer::GetPowerStrength(float strength, bool isFirstRound) const {
    // A strength of 0.5 becomes 0.6, or something from 0.6 to 1 on the break.
    return strength * (isFirstRound ? Random::Main().Range(kBotPower, kHardestBreak) : kBotPower);
}

void AIPlayer::FireBall() {
    StandardPlayer::FireBall();
    isFireBall_ = true;
}

void AIPlayer::EndTurn() {
    StandardPlayer::EndTurn();
    PoolGame::Instance().SetMask(false);
    if (turn > 0) RandomShowChat(ChatType::SAD);
}

void AIPlayer::AddCombo() {
    StandardPlayer::AddCombo();
    RandomShowChat(ChatType::HAPPY);
}

void AIPlayer::ClickPlayer() {
    if (auto* card = GameManager::Instance().OnShowDialog<UserInfoIngameDialog>(imgAvatar)) card->ParseData(*player());
}

void AIPlayer::RandomShowChat(ChatType type) {
    if (IsChatMuted()) return;
    if (const auto chat = ChatAIManager::Instance().GetRandomChatItemData(type, false)) StartRoutine(IEShowChat(*chat));
}

void AIPlayer::ShowAnserChat(const ChatItemData& chat) {
    if (!IsChatMuted()) StartRoutine(IEShowAnserChat(chat.type));
}

Routine AIPlayer::OnWaitingTurn() {
    co_await Seconds(kPauseBeforePlanning);
    co_await EndOfFrame();
    PlanShot();
}

void AIPlayer::PlanShot() {
    executor_->SetDecision(AI::AIDecider::Decide(AI::AICollector(*this).Collect()));
}

// Takes its own copy, because the caller's chat is gone by the time the wait ends.
Routine AIPlayer::IEShowChat(ChatItemData chat) {
    co_await Seconds(Random::Main().Range(0.5f, 2.0f));
    ShowChatData(chat);
}

Routine AIPlayer::IEShowAnserChat(ChatType answered) {
    co_await Seconds(Random::Main().Range(1.0f, 3.0f));
    if (const auto answer = ChatAIManager::Instance().GetAnserChat(answered)) ShowChatData(*answer);
}
