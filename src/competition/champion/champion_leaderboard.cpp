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
    ShowLoading(true);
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
    ranks_ = std::move(*members);
    std::erase_if(ranks_, [](const LeaderboardMemberData& member) { return member.publicID.isEmpty(); });
    ParseRank();
    ShowLoading(false);
}

void ChampionLeaderboard::GetLeaderboardError(const QString& error) {
    Log::Info("The ladder's ranks did not load: " + error);
    ShowLoading(false);
}

void ChampionLeaderboard::ShowLoading(bool isShow) {
    // A ladder of one or two players leaves most of the list bare, so it says why.
    constexpr size_t kFewRows = 3;
    panelLoading->SetActive(isShow);
    panelEmpty->SetTerm(ranks_.empty() ? "Feature/CHAMPION_NO_RANKS" : "Feature/LEADERBOARD_FEW");
    panelEmpty->SetActive(!isShow && ranks_.size() < kFewRows);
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
