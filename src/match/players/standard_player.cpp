/*
 * Extends the seat's turn with called pockets, effects and chat. BeginTurn decides whether the
 * shot must be called; if so, the power control stays hidden until CallPocket accepts a pocket,
 * and EndTurn hides it again. Combo changes pass through SetCombo, which feeds both the effects
 * and the user's statistics. Chat leaves through two callbacks: one passes on what this seat says,
 * the other asks for a remark on its play.
 */
#include "match/players/standard_player.h"

#include "match/hud/fx_manager.h"
#include "match/hud/table_dialogs.h"
#include "match/rooms/pool_rule_ai.h"
#include "match/tutorial/pool_rules_ai_tut_v2.h"
#include "match/tutorial/tutorial_dialogs.h"
#include "player_data/cards/user_info_ingame_dialog.h"
#include "player_data/record/user_datas.h"
#include "progression/missions/mission_id.h"
#include "shell/core/game_manager.h"
#include "shell/sound/sound_manager.h"
#include "shell/sound/vibration.h"
#include "table/controls/ball_in_hand.h"
#include "table/controls/operate_area.h"
#include "table/cue/cue_and_guidelines.h"
#include "table/scene/pool_game.h"
#include "table/scene/pools.h"

void StandardPlayer::JoinGame(const PlayerModel& model, int position) {
    PoolPlayer::JoinGame(model, position);
    if (txtLevel) txtLevel->SetText(QString::number(model.Level));
}

void StandardPlayer::StartGame() {
    PoolPlayer::StartGame();
    pocketCall = PocketIndexes::None;
}

void StandardPlayer::BeginTurn(int turnIndex, CallPockets callPocket, float time, float totalTime) {
    if (auto* room = PoolGame::Instance().GameRule<PoolRuleAI>()) room->ShowSwipeTut(true);
    pocketCall = PocketIndexes::None;
    // Sets `turn`, which IsCallPocket reads, so it must run before the next line.
    BeginTurn(turnIndex, time, totalTime);
    isCallPocket_ = IsCallPocket(callPocket);
    if (isCallPocket_) Pools::Instance().BeginCallPocket();
    // OpenControls sets the operate area to IDLE in both cases; just the power control waits for
    // the call.
    OpenControls(!isCallPocket_);
    HidePopup();
}

void StandardPlayer::OpenControls(bool mayStrike) {
    ShowFireSlider(mayStrike);
    PoolGame::Instance().cueOperateArea->ChangeOperationType(GlobalState::IDLE);
}

void StandardPlayer::EndTurn() {
    PoolPlayer::EndTurn();
    PoolGame::Instance().ShowControl(false);
    if (auto* room = PoolGame::Instance().GameRule<PoolRuleAI>()) room->ShowSwipeTut(false);
    // A lesson holds the match, and only its own tap lets it go on.
    if (PoolGame::Rule()->isPlaying()) TutorialContentDialog::Dismiss();
}

void StandardPlayer::NextTurnBegin() {
    Vibration::VibratePop();
    SoundManager::Instance().Play("sfx_your_turn");
}

void StandardPlayer::BallInHand() {
    PoolPlayer::BallInHand();
    // The base call starts the placing of the ball; this seat also gets the hand area, and the
    // guide line is hidden meanwhile.
    PoolGame::Instance().ballInHand->OnAreaHand(true);
    CueAndGuidelines::Instance().ShowLine(false);
}

bool StandardPlayer::IsCallPocket(CallPockets callPocket) const {
    // The first turn needs no call, even in a room where all shots are called.
    if (turn == 1) return false;
    return callPocket == CallPockets::AllShots ||
           (callPocket == CallPockets::BlackBallOnly && targetBallType == BallType::BLACK);
}

bool StandardPlayer::CallPocket(PocketIndexes pocket) {
    // Refuses a pocket when no call is due or one has been named already, so a second tap cannot
    // move the call.
    if (!isCallPocket_ || pocketCall != PocketIndexes::None) return false;
    pocketCall = pocket;
    Pools::Instance().CallPocket(pocket);
    OpenControls(true);
    return true;
}

void StandardPlayer::SetBallType(BallType type, bool isFx) {
    PoolPlayer::SetBallType(type, isFx);
    if (isFx) FxManager::Instance().ShowBallTarget(type);
}

void StandardPlayer::SetCombo(int combo) {
    PoolPlayer::SetCombo(combo);
    // A single pot shows nothing; the effect starts with the second in a row.
    if (combo > 1) FxManager::Instance().ShowCombo(combo);
    // A bot's combos must not count towards the user's record.
    if (!isBot()) UserStatistics::Instance().GainCombo(combo);
}

void StandardPlayer::AddCombo() {
    // The base method calls the virtual SetCombo, so the effect and the statistics above follow
    // from here without a second call.
    PoolPlayer::AddCombo();
    callbackOppShowChat_(ChatType::COMPLIMENT);
}

void StandardPlayer::ShowChatData(const ChatItemData& chat) {
    // A chat mission counts the lines traded, so the bot's answers count as well.
    ReportProgress(MissionID::CHAT_WITH_AI);
    if (chatBuble) chatBuble->ShowChatData(chat);
    // Passes the line on after it has been shown, so that the other seat may answer it.
    callbackOppAnserChat_(chat);
}

void StandardPlayer::ClickPlayer() {
    // The card stays closed while the tutorial teaches the break.
    if (const auto* guide = PoolGame::Instance().GameRule<PoolRulesAITutV2>(); guide && guide->IsTeachingBreak())
        return;
    if (auto* card = GameManager::Instance().OnShowDialog<UserInfoIngameDialog>(imgAvatar))
        card->ParseData(UserDatas::Instance());
}

void StandardPlayer::HidePopup() {
    CloseTableDialogs();
}
