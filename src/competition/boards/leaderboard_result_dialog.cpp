#include "competition/boards/leaderboard_result_dialog.h"

#include "competition/leaderboard/leaderboard_manager.h"
#include "match/players/player_profiles.h"
#include "shell/core/game_manager.h"
#include "shell/core/loading_manager.h"

namespace {

constexpr int kPodiumSize = 3;

void RequestPodium(const UserEventData& record, const QString& path) {
    // The player may have gone on to a match by the time the answer comes; the result then waits for the next visit.
    const auto show = [record, path, scene = QPointer(World::Current().Scene())](const QString& reply) {
        LoadingManager::Instance().ShowLoading(false);
        LeaderboardResponse page;
        if (!scene || scene->IsDestroyed() || !FromJson(reply.toUtf8(), page)) return;
        if (auto* dialog = GameManager::Instance().OnShowDialogAt<LeaderboardResultDialog>(path))
            dialog->ParseData(record, page);
    };
    const auto drop = [id = record.eventid](const QString&) {
        LoadingManager::Instance().ShowLoading(false);
        UserEventDatas::Instance().Rewards(id);
    };
    LoadingManager::Instance().ShowLoading(true);
    LeaderboardManager& boards = LeaderboardManager::Instance();
    boards.GetLeaderboardTop3(record.eventid, {&boards, show}, {&boards, drop}, {}, 1, kPodiumSize);
}

void ShowPodiumPlace(LeaderboardResultItem& row, const LeaderboardMemberData* member) {
    row.SetActive(member != nullptr);
    if (member) row.ParseData(LeaderBoardItemData(*member));
}

}  // namespace

bool LeaderboardResultDialog::RequestResults(const UserEventDatas::List& finished, const QString& path) {
    // Without a network the request could only fail, and a failed request gives the result up; so the results wait
    // for a visit online, and the home screen goes on to its other pop-ups.
    if (!NetworkHelper::IsInternet()) return false;
    bool sent = false;
    for (const UserEventData* record : finished) {
        if (record->value <= 0) continue;
        RequestPodium(*record, path);
        sent = true;
    }
    return sent;
}

void LeaderboardResultDialog::ParseData(const UserEventData& record, const LeaderboardResponse& page) {
    dt = record;
    leaderboards = page;
    ShowPodiumPlace(*top1, page.top1());
    ShowPodiumPlace(*top2, page.top2());
    ShowPodiumPlace(*top3, page.top3());
    GetRankPlayer();
}

void LeaderboardResultDialog::GetRankPlayer() {
    myRank->ParseData(GameUtils::GetMainPlayer());
    const auto show = [this, id = dt.eventid](const QString& reply) {
        const auto member = PlayerLeaderboardResponse::DataOf(reply);
        if (member && id == dt.eventid) myRank->ParseData(LeaderBoardItemData(*member));
    };
    LeaderboardManager::Instance().GetPlayerLeaderboard(dt.eventid, {this, show}, {});
}

void LeaderboardResultDialog::ClickRewardLeaderboard() {
    UserEventDatas::Instance().Rewards(dt.eventid);
    OnCloseDialog();
}
