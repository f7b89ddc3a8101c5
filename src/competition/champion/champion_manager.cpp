/*
 * Ties the ladder's board, its saved record and its dialog together. StartChampion keeps the
 * board's id and starts an event under it; StartMatch and EndMatch count on that kept id and so
 * need StartChampion first, while the page and the current points look up whichever board is
 * active at the time.
 */
#include "competition/champion/champion_manager.h"

#include "competition/champion/champion_detail_dialog.h"
#include "competition/leaderboard/board_texts.h"
#include "competition/leaderboard/leaderboard_manager.h"
#include "match/players/player_profiles.h"
#include "platform/engine/random.h"
#include "platform/engine/text.h"
#include "shell/core/game_manager.h"

namespace {

void ShowLadderPage(const UserEventData& record) {
    if (auto* dialog = GameManager::Instance().OnShowDialog<ChampionDetailDialog>()) dialog->ParseData(record);
}

}  // namespace

void ChampionManager::StartChampion(const std::optional<LeaderboardInfoData>& data) {
    // Without a board the kept id stays as it was, so a match in play when the ladder drops off
    // the list is still counted under its own id.
    if (!data) return Log::Error("CHUA START CHAMPION");
    championId_ = data->podiumLeaderboardID;
    UserEventDatas::Instance().StartEvent({championId_, "", data->start, data->end, data->leaderboard});
    ChampionRankCache::Instance().Prepare(ChampionRankCache::kScreenful);
}

void ChampionManager::ShowChampionDetail() {
    const UserEventData* record = GetActiveChampionData();
    if (!record) return Log::Error("KHONG CO CHAMPION NAO DANG START");
    ShowLadderPage(*record);
}

void ChampionManager::StartMatch() {
    UserEventDatas::Instance().StartMatch(championId_);
}

void ChampionManager::EndMatch(const PlayerModel& other, bool isWin) {
    // The match is counted before the record is fetched, so that the dialog shows the new
    // standing.
    UserEventDatas::Instance().EndMatch(championId_, isWin);
    // By its id, since the board may have ended during the match. Even without a record the dialog is the way home.
    const UserEventData* record = GetChampionData(championId_);
    if (auto* dialog = GameManager::Instance().OnShowDialog<ChampionDetailDialog>())
        dialog->ParseEndMatch(record ? *record : UserEventData(), other, isWin);
}

// Null in two cases: no champion board is active, or the active one has no saved record.
UserEventData* ChampionManager::GetActiveChampionData() {
    const std::optional<LeaderboardInfoData> board = LeaderboardManager::Instance().ChampionLeaderboard();
    return board ? GetChampionData(board->podiumLeaderboardID) : nullptr;
}

UserEventData* ChampionManager::GetChampionData(const QString& id) {
    return UserEventDatas::Instance().GetEventDataById(id);
}

UserEventDatas::List ChampionManager::GetFinishChampionData() {
    return UserEventDatas::Instance().GetAllLeaderboardFinishAndNotReward(Leaderboard::champion);
}

qint64 ChampionManager::GetCurrentPoint() {
    const UserEventData* record = GetActiveChampionData();
    return record ? record->GetNextPoint() : 0;
}

QString ChampionManager::FormatMatch(int match) {
    // Only matches one to three have forms of their own; every other number takes the last, whatever its last digit.
    static const QStringList kForms{"CHAMPION_ORDINAL_OTHER", "CHAMPION_ORDINAL_ONE", "CHAMPION_ORDINAL_TWO",
                                    "CHAMPION_ORDINAL_FEW"};
    // The number is the index into the forms: 2 picks the third entry, while 4 or 21 lies outside
    // the list and falls back to the first.
    return BoardTexts::Get(kForms.value(match, kForms.first()), ToText(match));
}

Routine ChampionManager::fakeGame() {
    co_await Seconds(2);
    const bool isWin = Random::Main().Range(0, 10) % 2 == 0;
    GameManager::Instance().CloseDialog<ChampionDetailDialog>();
    co_await Seconds(2);
    EndMatch(GameUtils::GetRandomUser(), isWin);
}

void TestChampion::startEvent() {
    const UserEventData* saved = ChampionManager::GetChampionData(TEST_EVENT);
    // Without a saved record the page gets a temporary one, which nothing here saves.
    ShowLadderPage(saved ? *saved : UserEventData(TEST_EVENT, "", 0, 0, Leaderboard::cues));
}

void TestChampion::winMatch() {
    UserEventDatas::Instance().EndMatch(TEST_EVENT, true);
}

void TestChampion::loseMatch() {
    UserEventDatas::Instance().EndMatch(TEST_EVENT, false);
}
