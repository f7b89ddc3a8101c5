/*
 * Holds the server's list of boards, turns the active ones into saved events, and builds the
 * requests that read boards and post scores. An answer to GetAllLeaderboard replaces the list,
 * starts the events and hands the champion board to ChampionManager. Won coins are added to the
 * events locally, and UpdateAllLeaderboardActive posts them together with the world standings. The
 * address of a single board goes through BoardUrl; when that refuses an id, no request is sent and
 * neither callback runs.
 */
#include "competition/leaderboard/leaderboard_manager.h"

#include "competition/champion/champion_manager.h"
#include "competition/leaderboard/user_event_datas.h"
#include "platform/device/device.h"
#include "platform/engine/text.h"
#include "player_data/record/user_datas.h"
#include "services/game_api/api_constant.h"
#include "services/game_api/game_manager_server.h"
#include "services/maker_api/brelin_network_helper.h"
#include "shell/utilities/game_utils.h"
#include "shop/vip/user_vip_data.h"

namespace {

/// Long enough for a list of boards that was asked for just before to arrive.
constexpr float kSecondsBeforePosting = 2;

/// Whether an id stays one segment of "leaderboard/{id}/...". Escaping leaves dots alone, and an address reads "." and
/// ".." as steps up its path; an empty id would merge the slashes around it on many servers.
bool IsPlaceable(const QString& leaderboardID) {
    const QString segment = Http::Escape(leaderboardID);
    return !segment.isEmpty() && segment != "." && segment != "..";
}

void RefuseBoard(const QString& leaderboardID) {
    Log::Error(Format("The board id \"{0}\" cannot be placed in an address, so the board is left out.", leaderboardID));
}

/// The address of `tail` under a board, or nothing when the board's id cannot be placed in it.
std::optional<QString> BoardUrl(const QString& leaderboardID, const QString& tail = {}) {
    if (!IsPlaceable(leaderboardID)) {
        RefuseBoard(leaderboardID);
        return std::nullopt;
    }
    // The tail is joined as it stands, so whoever builds it has to escape its values, as
    // RegionSuffix does for the region.
    return APIConstant::url() + APIConstant::leadeboards + Http::Escape(leaderboardID) + tail;
}

std::optional<QString> MemberUrl(const QString& leaderboardID, const QString& tail) {
    return BoardUrl(leaderboardID, Format("/members/{0}{1}", GameManagerServer::Instance().MemberId(), tail));
}

/// `separator` joins the region to the address before it. The world needs neither.
QString RegionSuffix(const QString& separator, const QString& region) {
    // The separator depends on what precedes it: "?" when the region is the first parameter, "&"
    // when a page size comes before it.
    return region.isEmpty() ? QString() : separator + "region=" + Http::Escape(region);
}

void PutScore(const QString& leaderboardID, qint64 score, const QString& region, OnCallApiComplete onSuccess,
              OnCallApiComplete onError) {
    const std::optional<QString> url = MemberUrl(leaderboardID, "/score" + RegionSuffix("?", region));
    if (url)
        NetworkHelper::Instance().Put(*url, ToJson(UpdateScoreRequest{score}), std::move(onSuccess),
                                      std::move(onError));
}

void Fetch(const std::optional<QString>& url, OnCallApiComplete onSuccess, OnCallApiComplete onError) {
    if (url) NetworkHelper::Instance().Get(*url, std::move(onSuccess), std::move(onError));
}

LeaderboardTier PlayerTier() {
    return UserInfo::Instance().GetLeaderboardTier();
}

QString TierName(LeaderboardTier tier) {
    // The tier's number is the index, so the names must keep the order of the enum. A number
    // outside the list gives an empty string.
    return QStringList{"none", "gold", "silver", "bronze"}.value(int(tier));
}

void StartEventOf(const LeaderboardInfoData& board) {
    UserEventData event(board.podiumLeaderboardID, "", board.start, board.end, board.leaderboard);
    // TopCoin reads the tier back from the event, and passes over gold events whose tier is none.
    event.tier = board.tier;
    UserEventDatas::Instance().StartEvent(event);
}

/// The player is on one gold board at a time: that of their tier when its period began for them.
void JoinGoldBoard(const LeaderboardInfoData& board) {
    if (board.tier != PlayerTier()) return;
    // A gold event found here blocks the join, even one for this same board. So when the list is
    // loaded again after the player's tier has changed, they stay on the board they joined.
    if (!UserEventDatas::Instance().GetLeaderboardByType(Leaderboard::gold).empty()) {
        Log::Info("ĐANG START LEADERBOARD KHAC");
        return;
    }
    StartEventOf(board);
    Log::Info(Format("START LEADERBOARD GOLD: {0} L: {1}", TierName(PlayerTier()), TierName(board.tier)));
}

}  // namespace

std::optional<LeaderboardInfoData> LeaderboardManager::ChampionLeaderboard() const {
    const Boards boards = ChampionLeaderboards();
    return boards.empty() ? std::nullopt : std::optional(boards.front());
}

// Tries three sources in order: a gold event the player already has, if its board is still active;
// the active gold board of their tier; and the world's coin board. The event comes first because
// the tier can change during a period: a player who joined as silver and has since become gold
// still sees the silver board.
QString LeaderboardManager::TopCoin() const {
    for (const UserEventData* event : UserEventDatas::Instance().GetLeaderboardByType(Leaderboard::gold)) {
        if (event->tier != LeaderboardTier::none && FindActive(event->eventid)) return event->eventid;
    }
    for (const LeaderboardInfoData& board : ActiveOfKind(Leaderboard::gold)) {
        if (board.tier == PlayerTier()) return board.podiumLeaderboardID;
    }
    return LeadboardIDConfig::WORLD_COIN;
}

void LeaderboardManager::GetAllLeaderboard() {
    BrelinsDatas::BrelinNetworkHelper::Instance().Get(APIConstant::url() + APIConstant::leadeboards,
                                                      {this, &LeaderboardManager::AllLeadeboardResponse},
                                                      {this, Log::Error});
}

void LeaderboardManager::GetLeaderboardTop3(const QString& leaderboardID, OnCallApiComplete successCallback,
                                            OnCallApiComplete errorCallback, const QString& region, int pageIndex,
                                            int pageSize) {
    // The page and its size come from the caller, so this serves more than a top three: the
    // ladder's list asks for page 1 with 100 ranks, which gives "/top/1?pageSize=100".
    const QString tail = Format("/top/{0}?pageSize={1}", pageIndex, pageSize) + RegionSuffix("&", region);
    Fetch(BoardUrl(leaderboardID, tail), std::move(successCallback), std::move(errorCallback));
}

void LeaderboardManager::GetPlayerLeaderboard(const QString& leaderboardID, OnCallApiComplete successCallback,
                                              OnCallApiComplete errorCallback, const QString& region) {
    Fetch(MemberUrl(leaderboardID, RegionSuffix("/?", region)), std::move(successCallback), std::move(errorCallback));
}

void LeaderboardManager::GetLeaderboardAround(const QString& leaderboardID, OnCallApiComplete successCallback,
                                              OnCallApiComplete errorCallback, int pagesize, const QString& region) {
    const QString tail = Format("/around?pageSize={0}", pagesize) + RegionSuffix("&", region);
    Fetch(MemberUrl(leaderboardID, tail), std::move(successCallback), std::move(errorCallback));
}

void LeaderboardManager::GetLeadeboardInfo(const QString& leaderboardId, OnCallApiComplete successCallback,
                                           OnCallApiComplete errorCallback) {
    Fetch(BoardUrl(leaderboardId), std::move(successCallback), std::move(errorCallback));
}

void LeaderboardManager::UpdateLeaderboard(const QString& leaderboardID, qint64 score, const QString& region) {
    PutScore(leaderboardID, score, region, {}, {this, Log::Error});
}

// Posts without a region and leaves both outcomes to the caller, whereas UpdateLeaderboard takes a
// region and just logs a failure.
void LeaderboardManager::UpdateLeaderboards(const QString& leaderboardID, qint64 score,
                                            OnCallApiComplete successCallback, OnCallApiComplete errorCallback) {
    PutScore(leaderboardID, score, {}, std::move(successCallback), std::move(errorCallback));
}

void LeaderboardManager::UpdateAllLeaderboardActive() {
    StartRoutine(OnWaitingUpdateLeaderboard());
}

void LeaderboardManager::UpdateLeaderboardWinCoin(qint64 coin) {
    UserEventDatas& events = UserEventDatas::Instance();
    if (LeaderBoardActive().empty()) {
        // Without a list, as when the game started offline, the saved events stand for the boards.
        for (const UserEventData* event : events.GetLeaderboardByType(Leaderboard::gold)) {
            events.AddValueEvent(event->eventid, coin);
        }
    } else {
        // With a list at hand the boards decide, so a saved event whose board is no longer active
        // gains nothing here.
        for (const LeaderboardInfoData& board : ActiveOfKind(Leaderboard::gold)) {
            events.AddValueEvent(board.podiumLeaderboardID, coin);
        }
    }
}

bool LeaderboardManager::CheckAppVersion() {
    return Device::Instance().AppVersion() == "1.7.21";
}

void LeaderboardManager::testLoadLeaderboard() {
    for (const LeaderboardInfoData& board : LeaderBoardActive()) {
        const UserEventData* event = UserEventDatas::Instance().GetEventDataById(board.podiumLeaderboardID);
        if (!event) continue;
        // The id is copied, because the answer arrives after the loop has moved on from this
        // event.
        const auto log = [id = event->eventid](const QString& text) {
            Log::Info(Format("ID = {0} DATA = {1}", id, text));
        };
        GetLeaderboardTop3(event->eventid, {this, log}, {this, log}, {}, 1, 3);
    }
}

LeaderboardManager::Boards LeaderboardManager::WithStatus(LeaderboardStatus status) const {
    // Filtering a copy keeps the stored list whole, and the result stays valid when a new answer
    // replaces that list.
    Boards boards = leaderboards_;
    std::erase_if(boards, [status](const LeaderboardInfoData& board) { return board.status != status; });
    return boards;
}

LeaderboardManager::Boards LeaderboardManager::ActiveOfKind(Leaderboard kind) const {
    Boards boards = LeaderBoardActive();
    std::erase_if(boards, [kind](const LeaderboardInfoData& board) { return board.leaderboard != kind; });
    return boards;
}

std::optional<LeaderboardInfoData> LeaderboardManager::FindActive(const QString& leaderboardID) const {
    const Boards boards = LeaderBoardActive();
    const auto found = std::ranges::find(boards, leaderboardID, &LeaderboardInfoData::podiumLeaderboardID);
    // The board is copied out, since the iterator points into a local list.
    return found == boards.end() ? std::nullopt : std::optional(*found);
}

// A game left running past the end of a period would otherwise keep counting for boards that have closed.
bool LeaderboardManager::IsListOutOfDate() const {
    const auto hasEnded = [](const LeaderboardInfoData& board) {
        // The end of a board that runs forever is not looked at. For the others the last second
        // still counts: with an end of 1000, the board has ended at 1001.
        return board.timeType != LeaderboardTime::Forever && board.end < GameUtils::GetCurrentUnixTimeSeconds();
    };
    const Boards boards = LeaderBoardActive();
    // An empty list counts as out of date, so a game that started offline asks again at the next
    // posting. Otherwise one ended board is enough to reload them all.
    return boards.empty() || std::ranges::any_of(boards, hasEnded);
}

void LeaderboardManager::AllLeadeboardResponse(const QString& reply) {
    std::optional<Boards> boards = LeaderboardInfosDataResponse::DataOf(reply);
    // An unreadable answer leaves the previous list and its events in place.
    if (!boards) return;
    // Ids are checked on arrival, so that no event is started for a board whose scores could not
    // be posted.
    std::erase_if(*boards, [](const LeaderboardInfoData& board) {
        if (IsPlaceable(board.podiumLeaderboardID)) return false;
        RefuseBoard(board.podiumLeaderboardID);
        return true;
    });
    // The list has to be in place before the steps below, which read the active boards from it.
    leaderboards_ = std::move(*boards);

    for (const LeaderboardInfoData& board : LeaderBoardActive()) {
        if (board.leaderboard == Leaderboard::gold) {
            JoinGoldBoard(board);
        } else {
            // Reached on every answer for each active board that is not gold, so StartEvent also
            // meets ids it has been given before.
            StartEventOf(board);
        }
    }
    // Called without a champion board too; StartChampion then logs that and changes nothing.
    ChampionManager::Instance().StartChampion(ChampionLeaderboard());
}

Routine LeaderboardManager::OnWaitingUpdateLeaderboard() {
    co_await EndOfFrame();
    if (IsListOutOfDate()) GetAllLeaderboard();
    // This is a fixed wait, not one for the answer: a list that takes longer than two seconds
    // comes too late for the posts that read it before then.
    co_await Seconds(kSecondsBeforePosting);

    co_await PostStandings({});
    const QString region = UserInfo::Instance().CountryCode();
    // An empty region stands for the world, so without a country code this would repeat the posts
    // just made.
    if (!region.isEmpty()) co_await PostStandings(region);
    co_await PostEventValues(region);
}

// The region is taken by value because it is read again after each wait, when a caller's
// temporary, such as the empty one for the world, would be gone. The waits spread the three posts
// over separate frames.
Routine LeaderboardManager::PostStandings(QString region) {
    UpdateLeaderboard(LeadboardIDConfig::WORLD_COIN, UserDatas::Instance().Balance(BoosterType::COIN), region);
    co_await EndOfFrame();
    UpdateLeaderboard(LeadboardIDConfig::WORLD_WINSTREAK, UserStatistics::Instance().MaxWonStreak(), region);
    co_await EndOfFrame();
    UpdateLeaderboard(LeadboardIDConfig::WORLD_VP, UserVIPData::Instance().CurrentVP(), region);
    co_await EndOfFrame();
}

Routine LeaderboardManager::PostEventValues(QString region) {
    for (const LeaderboardInfoData& board : LeaderBoardActive()) {
        // Looked up anew on each turn, since the records can change during the waits between
        // turns.
        const UserEventData* event = UserEventDatas::Instance().GetEventDataById(board.podiumLeaderboardID);
        if (!event) continue;
        UpdateLeaderboard(event->eventid, event->value);
        // A champion board gets just the post without a region. Any other board gets a second one
        // for the player's country, when that is known, and one more frame before the next turn.
        if (event->leaderboard != Leaderboard::champion) {
            if (!region.isEmpty()) UpdateLeaderboard(event->eventid, event->value, region);
            co_await EndOfFrame();
        }
        co_await EndOfFrame();
    }
}
