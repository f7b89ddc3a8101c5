/*
 * Draws one pair of the bracket: its seats, its status line and the countdown that leads to the
 * match. ParseData replaces the shown pair and stops a running countdown before it fills the seats
 * and picks what follows from the status. JoinPair goes through the same path with one more
 * player, so the second arrival starts the countdown.
 */
#include "competition/tournament_v1/tour_match_item.h"

#include "platform/engine/text.h"
#include "platform/engine/tween.h"
#include "player_data/language/language_manager.h"
#include "shell/utilities/game_utils.h"

namespace {

constexpr float kMedalStartScale = 1.5f;
constexpr float kMedalDropTime = 0.2f;
constexpr int kCountdownSeconds = 3;
constexpr float kPauseBeforeCountdown = 0.5f;
constexpr float kHighlightCycle = 0.3f;

}  // namespace

void TournamentBracketPlayerCommon::ParseData(const PlayerModel& info) {
    PlayerCommon::ParseData(info);
    txtNickName->SetActive(true);
    winingBorder->SetActive(IsMine());
    level->SetText(QString::number(info.Level));
}

void TournamentBracketPlayerCommon::Clear() {
    ForgetPlayer();
    for (Node* part : std::initializer_list<Node*>{txtNickName, winingBorder, winningMedal, loserImg})
        part->SetActive(false);
}

void TournamentBracketPlayerCommon::Win() {
    winningMedal->SetActive(true);
    Tween::Scale(winningMedal, 1, kMedalDropTime).From(kMedalStartScale);
}

void TourMatchItem::ParseData(const TourPair& pair) {
    shown_ = pair;
    Cancel();
    ShowSeats();
    if (pair.status == TourPairStatus::STARTING)
        OnStartMatch();
    else if (pair.status == TourPairStatus::Playing)
        ShowInProgress();
    else if (const PlayerModel* winner = GameUtils::FindBy(pair.players, &PlayerModel::id, pair.idWinner)) {
        statusTxt->SetPlainText(Format(LanguageManager::GetString("TOUR_PAIR_WINNER", LanguageCategory::Games),
                                       Embedded(winner->nickname)));
    }
}

void TourMatchItem::JoinPair(const PlayerModel& player) {
    TourPair joined = shown_;
    joined.JoinPair(player);
    ParseData(joined);
}

void TourMatchItem::Cancel() {
    Tween::Kill(this);
    highlight->SetAlpha(0);
}

void TourMatchItem::ShowSeats() {
    // The new pair may hold fewer players than the one before, so all seats are emptied first.
    for (TournamentBracketPlayerCommon* seat : std::as_const(listCommon)) seat->Clear();
    for (int index = 0; const PlayerModel& player : shown_.players) {
        TournamentBracketPlayerCommon* seat = listCommon[index++];
        seat->ParseData(player);
        // Medals and loser marks belong to a decided pair; until then a seat shows just its
        // player.
        if (shown_.status != TourPairStatus::MATCHEND) continue;
        if (player.id == shown_.idWinner)
            seat->Win();
        else
            seat->Lose();
    }
}

void TourMatchItem::OnStartMatch() {
    const auto showCount = [this](qint64 left) {
        statusTxt->SetText(Format(LanguageManager::GetString("TOUR_PAIR_STARTING", LanguageCategory::Games), left));
    };
    // Shows 3 during the half-second pause, before the count itself begins.
    showCount(kCountdownSeconds);
    // The count runs evenly from 3 to 0 in 3 seconds, one second a step. Meanwhile the highlight
    // makes 3 / 0.3 = 10 passes back and forth; an even number ends it at the alpha of 0 that
    // Cancel set.
    Sequence(this)
        .AppendInterval(kPauseBeforeCountdown)
        .Append(Tween::Count(this, kCountdownSeconds, 0, kCountdownSeconds, showCount).Ease(QEasingCurve::Linear))
        .Join(Tween::Fade(highlight, 1, kHighlightCycle)
                  .Loops(qRound(kCountdownSeconds / kHighlightCycle), Tween::Loop::Yoyo))
        .AppendCallback([this] {
            ShowInProgress();
            // Cells of two bots count down too, but only the user's cell enters a match.
            if (shown_.HoldsUser()) callbackJoinGame();
        });
}

void TourMatchItem::ShowInProgress() {
    statusTxt->SetText(LanguageManager::GetString("TOUR_PAIR_PLAYING", LanguageCategory::Games));
}
