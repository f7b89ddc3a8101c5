/*
 * Plays the ladder's versus view as timed routines over two player cards. A search slides both
 * cards, spins the opponent's strip, reveals a random profile with the stake and then joins the
 * match; after a match the winner's badge drops and the cards make room for the score panel. Both
 * ways in begin with Show, which resets the stake and the score, so nothing of an earlier run
 * stays visible. The tweens run beside the routines, whose waits are built on the same durations
 * and must change with them.
 */
#include "competition/champion/champion_find_player.h"

#include <cmath>

#include "competition/champion/champion_manager.h"
#include "competition/leaderboard/board_texts.h"
#include "match/entry/join_game_helper.h"
#include "match/players/player_profiles.h"
#include "platform/engine/random.h"
#include "platform/engine/tween.h"
#include "shell/sound/sound_manager.h"

namespace {

constexpr float kCardMoveSeconds = 0.2f;
constexpr float kBadgeAwayY = 600;
/// After this much the strip shows its first face again.
constexpr float kStripLap = -647.5f;
constexpr auto kSearchSound = "sfx_matching";

}  // namespace

void ChampionPlayerInfo::ParseData(const PlayerModel& info) {
    PlayerCommon::ParseData(info);
    panelSpin->SetActive(false);
}

void ChampionPlayerInfo::Clear() {
    SetNickName(BoardTexts::kPending);
    panelSpin->SetActive(true);
}

void ChampionPlayerInfo::DoMoveFindMatch() {
    HideBadge();
    Tween::LocalMoveX(this, findX, kCardMoveSeconds);
}

void ChampionPlayerInfo::RollStrip(float seconds) {
    // A lap takes 0.2 to 0.4 seconds, drawn once for each spin: 3 seconds at 0.3 a lap make 10
    // laps.
    const float laps = seconds / Random::Main().Range(0.2f, 0.4f);
    // The fraction of the lap count places the strip: 2.25 laps give 0.25 * -647.5, about -161.9.
    // A whole lap jumps back to 0, unseen because the first face shows at both ends.
    const auto roll = [this](float lap) { panelSpin->SetLocalY(std::fmod(lap, 1.0f) * kStripLap); };
    Tween::Value(panelSpin, 0, laps, seconds, roll).Ease(QEasingCurve::Linear);
}

// The player is taken by value, because the routine still reads it after the wait.
Routine ChampionPlayerInfo::DoSpin(PlayerModel player, float timeSpin) {
    RollStrip(timeSpin);
    SoundManager::Instance().PlayLoop(kSearchSound);
    co_await Seconds(timeSpin);
    SoundManager::Instance().StopSoundLoop(kSearchSound);
    SoundManager::Instance().Play("sfx_matchFound");
    ParseData(player);
}

void ChampionPlayerInfo::DoMoveComplete() {
    Tween::LocalMoveX(this, completeX, kCardMoveSeconds);
}

void ChampionPlayerInfo::EndMatch() {
    HideBadge();
    SetLocalX(completeX);
}

Routine ChampionPlayerInfo::Win() {
    constexpr float kDropSeconds = 0.1f;
    co_await Seconds(1);
    panelWin->SetActive(true);
    Tween::LocalMoveY(panelWin, 0, kDropSeconds).From(kBadgeAwayY);
    co_await Seconds(kDropSeconds);
}

void ChampionPlayerInfo::DoShowScore() {
    HideBadge();
    Tween::LocalMoveX(this, scoreX, kCardMoveSeconds);
}

void ChampionPlayerInfo::OnDestroy() {
    // The search sound loops until DoSpin stops it, which a card destroyed in mid-spin may not
    // reach. A tween still running on the strip is the sign of that.
    if (Tween::IsTweening(panelSpin)) SoundManager::Instance().StopSoundLoop(kSearchSound);
}

void ChampionPlayerInfo::HideBadge() {
    panelWin->SetActive(false);
}

void ChampionFindPlayer::FindMatch(const UserEventData& record) {
    Show();
    panelVs->SetActive(true);
    other->Clear();
    StartRoutine(Search(record));
}

void ChampionFindPlayer::EndMatch(const UserEventData& record, const PlayerModel& bot, bool isWin) {
    Show();
    panelVs->SetActive(false);
    other->ParseData(bot);
    main->EndMatch();
    other->EndMatch();
    StartRoutine(ShowScore(record, isWin));
}

void ChampionFindPlayer::Clear() {
    SetActive(false);
    point->Clear();
    score->Clear();
}

void ChampionFindPlayer::Show() {
    Clear();
    SetActive(true);
    main->ParseData(GameUtils::GetMainPlayer());
}

Routine ChampionFindPlayer::Search(UserEventData record) {
    // Drawn once, before the spin, so that the face revealed and the opponent in the match are the
    // same.
    const PlayerModel bot = GameUtils::GetRandomUser();
    main->DoMoveFindMatch();
    other->DoMoveFindMatch();
    co_await Seconds(kCardMoveSeconds);
    co_await other->DoSpin(bot, Random::Main().Range(2.5f, 4.0f));
    point->ParseData(record.GetPoint(), record.match);
    main->DoMoveComplete();
    other->DoMoveComplete();
    // The second on top of the slide leaves time to read the stake.
    co_await Seconds(kCardMoveSeconds + 1);
    JoinGameHelper::Instance().JoinChampion(bot, CallPockets::None);
    ChampionManager::Instance().StartMatch();
}

Routine ChampionFindPlayer::ShowScore(UserEventData record, bool isWin) {
    constexpr float kPause = 0.5f;
    ChampionPlayerInfo* winner = isWin ? main : other;
    co_await winner->Win();
    co_await Seconds(kPause);
    score->ParseData(record, isWin);
    main->DoShowScore();
    other->DoShowScore();
    co_await Seconds(kCardMoveSeconds + kPause);
    score->PlayNext();
}
