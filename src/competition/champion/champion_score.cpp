/*
 * Shows what a ladder match changed: points, rank, the streak row and the offers to play on.
 * ChampionScore::ParseData fills the panel from the record and fades it in; when the fade ends,
 * the saved score is posted, and the success of that post triggers the request for the rank.
 * PlayNext slides the offers in separately, once the cards have moved aside. The panel's fade,
 * count and slide are all tied to the panel, so that Clear stops them with one call.
 */
#include "competition/champion/champion_score.h"

#include "competition/champion/champion_manager.h"
#include "competition/leaderboard/board_texts.h"
#include "competition/leaderboard/leaderboard_manager.h"
#include "platform/engine/tween.h"
#include "shell/core/loading_manager.h"
#include "shell/dialogs/message_box.h"
#include "shell/utilities/game_utils.h"

namespace {

constexpr float kScoreMotionSeconds = 0.2f;
constexpr float kCountSeconds = 0.5f;
constexpr float kOffersAwayY = -300;
/// From one step of the streak row to the next, as in the template.
constexpr float kStepPitch = 70;

QString Grouped(qint64 number) {
    return GameUtils::FormatMoneyDot(number, " ");
}

qint64 PointsOfWin(int wins) {
    // GetPointByMatch takes the wins before a match, hence the minus one: the third win is worth
    // PointsAfter(2). The lower bound keeps 0 wins from asking for -1.
    return ChampionManager::GetPointByMatch(std::max(wins - 1, 0));
}

void WarnIfStillOffline() {
    constexpr float kCheckSeconds = 2;
    const auto report = [](bool online) {
        LoadingManager::Instance().ShowLoading(false);
        if (!online) LanguageManager::ShowCommonError(BoardTexts::Get("CHAMPION_NO_INTERNET"));
    };
    LoadingManager::Instance().ShowLoading(true);
    // Tied to the manager and not to a panel, because this callback is what takes the loading
    // screen down again, even when the panel has closed meanwhile.
    NetworkHelper::Instance().CheckInternet(kCheckSeconds, {&ChampionManager::Instance(), report});
}

}  // namespace

void ChampionPoint::ParseData(qint64 point, int match) {
    SetOffer(ToText(point), match);
    Tween::Fade(this, 1, kScoreMotionSeconds).Ease(QEasingCurve::Linear);
}

void ChampionPoint::SetOffer(const QString& points, int match) {
    txtPoint->SetText(points);
    // `match` counts the wins so far, so the card names the match after them: 2 wins give the
    // third match.
    txtMatch->SetText(BoardTexts::Get("CHAMPION_MATCH", ChampionManager::FormatMatch(match + 1)));
}

void ChampionPoint::Clear() {
    // A fade still running would raise the alpha again after the next line.
    Tween::Kill(this);
    SetAlpha(0);
}

void ChampionStreakItem::ParseData(int wins) {
    txtMatchWin->SetText(BoardTexts::Get("CHAMPION_STEP", wins));
    txtPoint->SetText(ToText(PointsOfWin(wins)));
}

void ChampionStreakWin::ParseData(int match, bool isWin) {
    // After a win the row begins at the step just won, after a loss at the one beyond the run:
    // with `match` at 3 that is step 3 or step 4.
    int wins = isWin ? std::max(match, 1) : match + 1;
    for (ChampionStreakItem* step : steps) step->ParseData(wins++);
    Tween::Kill(panelHighlight);
    panelHighlight->SetLocalY(0);
    // The delay equals the length of the count in SetPoint, so the marker climbs once the points
    // have settled.
    if (isWin)
        Tween::LocalMoveY(panelHighlight, kStepPitch, kScoreMotionSeconds)
            .Ease(QEasingCurve::Linear)
            .Delay(kCountSeconds);
}

void ChampionScore::ParseData(const UserEventData& data, bool isWin) {
    SetActive(true);
    panelBot->SetLocalY(kOffersAwayY);
    SetPoint(data, isWin);
    txtRank->SetText(Grouped(data.rank));
    txtWon->SetText(BoardTexts::Get("CHAMPION_WON", PointsOfWin(data.match)));
    SetOffers(data, isWin);
    streak->ParseData(data.match, isWin);
    // The id is copied into the callback, since `data` is a reference and the fade outlasts this
    // call.
    Tween::Fade(this, 1, kScoreMotionSeconds).From(0).OnComplete(this, [this, id = data.eventid] { GetMainRank(id); });
}

void ChampionScore::PlayNext() {
    Tween::LocalMoveY(panelBot, 0, kScoreMotionSeconds).Id(this);
}

void ChampionScore::Clear() {
    Tween::Kill(this);
    SetActive(false);
}

void ChampionScore::SetPoint(const UserEventData& data, bool isWin) {
    const auto show = [this](qint64 points) { txtPoint->SetText(Grouped(points)); };
    if (isWin)
        Tween::Count(this, PointsOfWin(data.match), data.value, kCountSeconds, show).Ease(QEasingCurve::Linear);
    else
        show(data.value);
}

void ChampionScore::SetOffers(const UserEventData& data, bool isWin) {
    // Once the board has ended a win is worth nothing, so no match is offered, least of all for coins.
    const bool running = data.IsEnd();
    current->SetActive(running && isWin);
    // Continuing needs a run to keep: a loss with no wins leaves only the offer to start over.
    next->SetActive(running && !isWin && data.match > 0);
    lose->SetActive(running && !isWin);
    current->SetOffer(BoardTexts::Get("CHAMPION_NEXT_WIN", data.GetNextPoint()), data.match);
    next->SetOffer(BoardTexts::Get("CHAMPION_TRY_AGAIN", data.GetNextPoint()), data.match);
    lose->SetOffer(BoardTexts::Get("CHAMPION_START_OVER"), 0);
}

void ChampionScore::GetMainRank(const QString& leaderboardID) {
    if (!NetworkHelper::IsInternet()) {
        txtRank->SetText(Format("#{0}", BoardTexts::kPending));
        WarnIfStillOffline();
    }
    PostScoreToServer(leaderboardID);
}

void ChampionScore::PostScoreToServer(const QString& leaderboardID) {
    const UserEventData* record = ChampionManager::GetChampionData(leaderboardID);
    if (!record) return;
    // The rank is requested from the success handler, so that the question follows the new score.
    // If the post fails, the rank label keeps its text.
    const auto askForRank = [this, leaderboardID](const QString&) {
        LeaderboardManager::Instance().GetPlayerLeaderboard(leaderboardID,
                                                            {this, &ChampionScore::GetMainDataSuccessResponse}, {});
    };
    LeaderboardManager::Instance().UpdateLeaderboards(leaderboardID, record->value, {this, askForRank}, {});
}

void ChampionScore::GetMainDataSuccessResponse(const QString& reply) {
    if (const auto member = PlayerLeaderboardResponse::DataOf(reply))
        txtRank->SetText(Format("#{0}", member->rank));
    else
        Log::Info("The ladder's answer about the player's rank is unreadable");
}
