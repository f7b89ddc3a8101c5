/*
 * Runs a match as a loop: a strike puts the table in ROLLING, `Update` waits until no ball moves,
 * and a routine then settles the shot and begins the next turn. Between strike and rest, the
 * table's reports only fill the shot's flags and `ballPootedThisRound`, which the settling step
 * reads and then clears. Derived rules replace single steps of this loop and call back into the
 * versions here, so the order inside each step matters to them as well.
 */
#include "match/rules/pool_rule.h"

#include "cues/collection/cue_manager.h"
#include "match/hud/game_menu_dialog.h"
#include "match/hud/table_dialogs.h"
#include "match/players/pool_player.h"
#include "platform/engine/clock.h"
#include "platform/engine/text.h"
#include "player_data/language/language_manager.h"
#include "services/analytics/fire_base_manager.h"
#include "shell/core/game_manager.h"
#include "shell/dialogs/message_box.h"
#include "shell/sound/sound_manager.h"
#include "shop/ads/ads_manager.h"
#include "shop/ads/ads_placements.h"
#include "shop/ads/iron_source_manager.h"
#include "table/balls/white_ball.h"
#include "table/controls/fire_slider.h"
#include "table/cue/cue_and_guidelines.h"
#include "table/cue/pool_cue.h"
#include "table/scene/pool_game.h"
#include "table/scene/pools.h"

namespace {

/// What the rules of one run share.
struct AllMatches {
    Event<> onFireBall;
    Event<int> onNewRound;
    int started = 0;
};

}  // namespace

Event<>& PoolRule::onFireBall() {
    return World::Local<AllMatches>().onFireBall;
}

Event<int>& PoolRule::onNewRound() {
    return World::Local<AllMatches>().onNewRound;
}

std::vector<PlayerModel> PoolRule::playerModels() const {
    std::vector<PlayerModel> models;
    for (const PoolPlayer* seat : players) models.push_back(*seat->Info());
    return models;
}

// The index starts at 0 even with no seats, so the bounds check is what turns an empty table into
// null.
PoolPlayer* PoolRule::CurrentPlayer() const {
    return currentPlayerIndex >= 0 && currentPlayerIndex < std::ssize(players) ? players[currentPlayerIndex] : nullptr;
}

PoolPlayer* PoolRule::GetPlayerById(const QString& id) const {
    const auto found = std::ranges::find(players, id, &PoolPlayer::PlayerId);
    return found == players.end() ? nullptr : *found;
}

bool PoolRule::IsNewBie() const {
    return CurrentPlayer() && !CurrentPlayer()->isBot();
}

void PoolRule::JoinGame() {
    Pools::Instance().JoinGame();
    Pools::Instance().CallPocket(PocketIndexes::None);
    CueManager& cues = CueManager::Instance();
    // The subscription is keyed by this rule and captures it, so `OnDisable` must remove it under
    // the same key; otherwise a later cue change would still call into this rule.
    cues.OnCueChanged.Add(this, [this, &cues](const CueData&) { ChangeCue(cues.CurrentCueStats()); });
}

void PoolRule::OnDisable() {
    CueManager::Instance().OnCueChanged.Remove(this);
}

void PoolRule::AddPlayer(PoolPlayer* player) {
    // A seat that joins twice is ignored, so it cannot count as its own opponent and start the
    // match.
    if (std::ranges::count(players, player) > 0) return;
    players.push_back(player);
    // Equality keeps a further seat from starting the match again: with the default of 2, a third
    // one is only added.
    if (std::ssize(players) == MIN_PLAYER_CAN_START) StartGame();
}

void PoolRule::StartGame() {
    gameState = GameState::PLAYING;
    turn = 0;
    timePlaying = 0;
    isHandleWhiteball = isWhiteBallPotted = isWhiteBallHitBall = false;
    ballPotteds.clear();
    ballPootedThisRound.clear();
    for (PoolPlayer* seat : players) seat->StartGame();
    ShowAds();
}

void PoolRule::ShowAds() {
    // The counter outlives the single match and is raised before the test. If `CountAds` gives 3,
    // the third, sixth and ninth starts show an ad.
    if (++World::Local<AllMatches>().started % FireBaseManager::CountAds() == 0) {
        AdsManager::Instance().ShowInterstitial(AdsInterstitialLocal::IN_GAME);
    }
}

void PoolRule::PauseGame(bool isPause) {
    if (gameState != GameState::ENDING) gameState = isPause ? GameState::PAUSING : GameState::PLAYING;
}

void PoolRule::LeaveGame() {
    GameManager::Instance().OnLoadScene(SceneName::SCENE_HOME);
}

void PoolRule::ConfirmLeave(Callback<> leave, const QString& titleKey, const QString& textKey) {
    const auto text = [](const QString& key) { return LanguageManager::GetString(key, LanguageCategory::Commons); };
    MessageBox::Instance()
        .ShowMessageBox(text(titleKey), text(textKey))
        .SetEvent({}, std::move(leave))
        .SetButtonYes(text("TITLE_BTN_KEEP"))
        .SetButtonNo(text("TITLE_BTN_LEAVE"));
}

void PoolRule::EndGame() {
    gameState = GameState::ENDING;
    AdsManager::Instance().HideBanner();
}

void PoolRule::HidePopup() {
    CloseTableDialogs();
    GameManager::Instance().CloseDialog<GameMenuDialog>();
}

void PoolRule::Update() {
    // The shot clock and the bot wait for an ad that covers the table.
    if (!isPlaying() || IronSourceManager::Instance().IsShowingAds()) return;
    if (state_ == GlobalState::ROLLING && CheckBallDoneRooling(allBalls)) {
        // Leaving ROLLING before the routine starts keeps the next frames from starting a second
        // verdict for the same shot while this one waits.
        state_ = GlobalState::IDLE;
        StartRoutine(CheckResultAndChangeTurn(kSettleWait));
    }
    CustomUpdate();
    timePlaying += Clock::DeltaTime();
}

// A null entry counts as resting, so a gap in the list cannot hold up the turn.
bool PoolRule::CheckBallDoneRooling(const std::vector<PoolBall*>& balls) const {
    return std::ranges::none_of(balls, [](const PoolBall* ball) { return ball && !ball->IsDoneRolling(); });
}

Routine PoolRule::CheckResultAndChangeTurn(float /*time*/) {
    co_await Seconds(kSettleWait);
    RecordPottedBalls();
    TurnBegin();
}

void PoolRule::RecordPottedBalls() {
    // The exchange empties the shot's list, so the next shot starts from none. `emplace` keeps the
    // first entry when a ball number is already recorded.
    for (PoolBall* ball : std::exchange(ballPootedThisRound, {})) ballPotteds.emplace(ball->GetBallID(), ball);
}

// The potted flag is read before it is cleared, and listeners are told last, when they find the
// new turn number and clean flags.
void PoolRule::TurnBegin() {
    state_ = GlobalState::IDLE;
    ++turn;
    if (isWhiteBallPotted) OnWhiteBallInPotter();
    isWhiteBallPotted = isWhiteBallHitBall = false;
    onNewRound()(turn);
}

void PoolRule::OnWhiteBallInPotter() {
    Pools::Instance().CueBall()->Reset();
    // `turn` has already moved on here. On turn 1 the cue ball is only being placed for the break,
    // so no sound plays; a cue ball potted by the break itself is handled in turn 2 and is heard.
    if (!firstRound()) SoundManager::Instance().Play("sfx_foul_ball");
}

void PoolRule::RotateCue(float angle) {
    if (PoolPlayer* shooter = CurrentPlayer()) shooter->RotateCue(angle);
}

void PoolRule::ForbiddenBall(PoolBall* /*targetBall*/) {
    CueAndGuidelines::Instance().Allow();
}

void PoolRule::BeginDragBall() {
    CueAndGuidelines::Instance().ShowLine(false);
}

void PoolRule::EndDragBall() {
    PoolCue::Instance().Show();
    PoolGame::Instance().fireSlider->Show(true);
    ResetTurn();
}

void PoolRule::ResetTurn() {
    PoolCue::Instance().ResetCueAngle(Pools::Instance().centerOrigin->Position(), 0, kPreAimTime);
}

void PoolRule::FireBall(int playerTurn, float power) {
    // A slider drawn in turn 4 and released in turn 5 brings 4, so the strike is logged and
    // dropped instead of being played for the next shooter.
    if (playerTurn != turn) return Log::Error(Format("ERROR TURN: {0} FIRE TURN: {1}", turn, playerTurn));
    if (!CurrentPlayer() || IsTimeUp() || state_ == GlobalState::ROLLING || state_ == GlobalState::GAMEOVER) return;
    // Ends a ball-in-hand drag. ROLLING is set by `OnFireBall`, not here.
    state_ = GlobalState::IDLE;
    PoolCue::Instance().Fire(GetPowerFire(power));
}

// Needs a seated shooter; `FireBall` has checked that before it asks.
float PoolRule::GetPowerFire(float power) const {
    return CurrentPlayer()->GetPowerStrength(power, firstRound());
}

void PoolRule::OnFireBall() {
    // The list is taken anew before ROLLING is set, because from then on `Update` judges rest by
    // it.
    allBalls = Pools::Instance().AllBall();
    state_ = GlobalState::ROLLING;
    if (PoolPlayer* shooter = CurrentPlayer()) shooter->FireBall();
    PoolGame::Instance().ShowControl(false);
    onFireBall()();
}

void PoolRule::WhiteBallHitBall(PoolBall* /*ball*/) {
    isWhiteBallHitBall = true;
}

void PoolRule::PottedBall(PoolBall* ball, PocketIndexes pocket) {
    ball->Potted(pocket);
    ball->CloseDrag();
    const BallType type = ball->ballType;
    // The cue ball sets only a flag and two special types leave no trace, so an empty
    // `ballPootedThisRound` means that no ball that matters to the score has dropped.
    if (type == BallType::WHITE)
        isWhiteBallPotted = true;
    else if (type != BallType::JIANGYOU && type != BallType::DEMON)
        ballPootedThisRound.push_back(ball);
}
