/*
 * Loads one page of a ladder's ranks and shows it in a recycled list. ParseData raises the loading
 * panel and starts a routine that sends the request; the answer comes back to a success or an
 * error handler, and both take the panel down. The rows read ranks_ by index when the list asks
 * for them, so the vector has to be filtered before ParseRank hands the list its callbacks.
 */
#include "competition/champion/champion_leaderboard.h"

#include "competition/leaderboard/leaderboard_manager.h"
#include "platform/engine/log.h"
#include "platform/engine/text.h"

void ChampionRankItem::ParseRankData(const LeaderboardMemberData& member) {
    SetNickName(Format("#{0} - {1}", member.rank, member.nickname));
    imgAvatar->ReplaceAvatar(member.avatar);
    SetMoney(member.score);
}

void ChampionLeaderboard::ParseData(const QString& leaderboardID) {
    panelLoading->SetActive(true);
    // A load still in its half-second wait is dropped, so two quick calls send one request.
    StopAllRoutines();
    StartRoutine(LoadLeaderBoard(leaderboardID));
}

Routine ChampionLeaderboard::LoadLeaderBoard(QString leaderboardID) {
    constexpr int kRanksShown = 100;
    co_await Seconds(0.5f);
    // Without a network the request is dropped, and never answered.
    if (!NetworkHelper::IsInternet()) GetLeaderboardError("no network");
    LeaderboardManager::Instance().GetLeaderboardTop3(
        leaderboardID, {this, &ChampionLeaderboard::GetLeaderboardSuccess},
        {this, &ChampionLeaderboard::GetLeaderboardError}, {}, 1, kRanksShown);
}

void ChampionLeaderboard::GetLeaderboardSuccess(const QString& reply) {
    auto members = LeaderboardResponse::DataOf(reply);
    if (!members) return GetLeaderboardError("unreadable answer");
    panelLoading->SetActive(false);
    if (members->empty()) return;
    ranks_ = std::move(*members);
    // The row prints the member's own rank, not its index, so a member left out here shows as a
    // gap: #1, then #3.
    std::erase_if(ranks_, [](const LeaderboardMemberData& member) { return member.publicID.isEmpty(); });
    ParseRank();
}

void ChampionLeaderboard::GetLeaderboardError(const QString& error) {
    Log::Info("The ladder's ranks did not load: " + error);
    panelLoading->SetActive(false);
}

void ChampionLeaderboard::ParseRank() {
    // Each answer sets the list up anew, so that it starts from the top wherever the last one was left.
    recyclerView->Init({
        .parseItem = [this](Node* row,
                            int index) { static_cast<ChampionRankItem*>(row)->ParseRankData(ranks_[index]); },
        .getCount = [this] { return GetCount(); },
        .takeItem = [] { return ChampionRankCache::Instance().RequestItem(); },
        .returnItem = [](Node* row) { ChampionRankCache::Instance().ReturnItem(row); },
    });
}
