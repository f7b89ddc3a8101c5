/*
 * Drives the leaderboard manager through whole sessions and checks which boards a player joins,
 * which scores a login posts and how request addresses are built. A fetched list turns into joined
 * events in UserEventDatas, wins are counted on those events, and a login sends the totals. Tests
 * that inspect the traffic point the game at the test's own HTTP server before the player starts,
 * and then compare its log of requests. The order of fetching, counting and logging in therefore
 * decides what each test sees.
 */
#include "competition/leaderboard/leaderboard_manager.h"

#include "competition/leaderboard/user_event_datas.h"
#include "platform/engine/clock.h"
#include "platform/engine/text.h"
#include "platform/standins/local_game_api.h"
#include "player_data/record/user_datas.h"
#include "services/game_api/game_manager_server.h"
#include "support/online_test.h"
#include "support/test_http_server.h"

namespace {

/// The boards of the week in which every test begins.
constexpr auto kBronzeBoard = "gold-bronze-2974";
constexpr auto kChampionBoard = "champion-2974";

// The server is a member and GoogleTest builds a new fixture for each test, so no request recorded
// in one test can show up in another.
class LeaderboardTest : public OnlineTest {
protected:
    static LeaderboardManager& Boards() { return LeaderboardManager::Instance(); }

    // Puts the recording server between the game and the local game API, so replies stay realistic
    // while each request can be read. The restart hands the game the new address, which is why
    // this comes before StartPlayer.
    void UseServer() {
        server.handler = [](const HttpRequest& request) { return World::Local<LocalGameApi>().Handle(request); };
        RestartWith({{"gameApi", server.Url()}});
    }

    // The wait ends at once if a list is already held, so it proves an arrival only when none was
    // there before.
    void FetchList() {
        Boards().GetAllLeaderboard();
        ASSERT_TRUE(WaitForNetwork([] { return !Boards().Leaderboards().empty(); }));
    }

    void LogIn() {
        GameManagerServer::Instance().Login();
        ASSERT_TRUE(WaitForNetwork([] { return GameManagerServer::Instance().MemberId() > 0; }));
    }

    /// The scores that a login posts, sorted: they travel side by side.
    QStringList PostsOfALogin(qsizetype posts) {
        // With 4 requests recorded so far the login takes index 4, so before is 5 and mid(5)
        // starts at the first score.
        const qsizetype before = server.requests.size() + 1;  // The login's own request.
        LogIn();
        EXPECT_TRUE(Reaches(server.requests, before + posts));
        // Takes whatever has arrived after the login, not just the expected number, so a surplus
        // post that is already in breaks the comparison too.
        QStringList sent = server.requests.mid(before);
        sent.sort();
        return sent;
    }

    // Asks for a page of three entries and blocks until the reply is in. If none comes, the &&
    // keeps replies[0] from being read on an empty list, and the caller gets a default response
    // along with the failed expectation.
    LeaderboardResponse TopPage(const QString& boardId, const QString& region = {}, int page = 1) {
        QStringList replies;
        Boards().GetLeaderboardTop3(boardId, Into(replies), {Owner(), Log::Error}, region, page, 3);
        LeaderboardResponse response;
        EXPECT_TRUE(Reaches(replies, 1) && FromJson(replies[0].toUtf8(), response));
        return response;
    }

    // Keeps the order in which the events are held, so comparisons with this list also check the
    // order of joining.
    static QStringList EventIds() {
        QStringList ids;
        for (const auto& event : UserEventDatas::Instance().events) ids.append(event->eventid);
        return ids;
    }

    TestHttpServer server;
};

TEST_F(LeaderboardTest, ABoardIsAskedForByItsId) {
    UseServer();
    StartPlayer({});
    QStringList replies;
    Boards().GetLeadeboardInfo(kChampionBoard, Into(replies), Into(replies));
    ASSERT_TRUE(Reaches(replies, 1));
    EXPECT_EQ(server.requests.last(), "GET leaderboard/champion-2974");
}

TEST_F(LeaderboardTest, ALoginPostsEveryScore) {
    UseServer();
    StartPlayer({.coins = 777});
    UserInfo::Instance().SetCountryCode("NZ");
    FetchList();
    Boards().UpdateLeaderboardWinCoin(200);
    UserEventDatas::Instance().EndMatch(kChampionBoard, true);
    // Four boards (the weekly gold one, gold, vippoint and winstreak) are posted twice, once for
    // the world and once for the region, and the champion board once without a region: 4 * 2 + 1 =
    // 9. The champion score of 1 is the first win's point.
    EXPECT_EQ(PostsOfALogin(9), QStringList({
                                    R"(PUT leaderboard/champion-2974/members/1/score {"score":1})",
                                    R"(PUT leaderboard/gold-bronze-2974/members/1/score {"score":200})",
                                    R"(PUT leaderboard/gold-bronze-2974/members/1/score?region=NZ {"score":200})",
                                    R"(PUT leaderboard/gold/members/1/score {"score":777})",
                                    R"(PUT leaderboard/gold/members/1/score?region=NZ {"score":777})",
                                    R"(PUT leaderboard/vippoint/members/1/score {"score":0})",
                                    R"(PUT leaderboard/vippoint/members/1/score?region=NZ {"score":0})",
                                    R"(PUT leaderboard/winstreak/members/1/score {"score":0})",
                                    R"(PUT leaderboard/winstreak/members/1/score?region=NZ {"score":0})",
                                }));
}

// Only the addresses matter here, so the replies go to empty callbacks. Reserved characters have
// to be escaped: the slash and question mark of the id must not open a new path segment or query,
// nor the ampersand of the region a new parameter. An empty region leaves the parameter out, and
// the member id is -1 because nobody has logged in.
TEST_F(LeaderboardTest, BoardIdsAndRegionsCannotChangeAnAddress) {
    RestartWith({{"gameApi", server.Url()}});
    Boards().GetLeaderboardTop3("a/b?", {}, {}, "x&y", 2, 20);
    Boards().GetLeaderboardTop3("gold", {}, {}, "", 1, 3);
    Boards().GetPlayerLeaderboard("gold", {}, {}, "NZ");
    Boards().GetPlayerLeaderboard("gold", {}, {});
    Boards().GetLeaderboardAround("gold", {}, {}, 5, "NZ");
    ASSERT_TRUE(Reaches(server.requests, 5));

    // Requests may arrive in another order than they were made, so both sides are compared sorted.
    server.requests.sort();
    EXPECT_EQ(server.requests, QStringList({
                                   "GET leaderboard/a%2Fb%3F/top/2?pageSize=20&region=x%26y",
                                   "GET leaderboard/gold/members/-1",
                                   "GET leaderboard/gold/members/-1/?region=NZ",
                                   "GET leaderboard/gold/members/-1/around?pageSize=5&region=NZ",
                                   "GET leaderboard/gold/top/1?pageSize=3",
                               }));
}

TEST_F(LeaderboardTest, ThePlayerKeepsOneGoldBoardForAWeekAndItsResultAfterwards) {
    StartPlayer({.level = 10});
    UserInfo::Instance().SetCountryCode("NZ");
    FetchList();
    EXPECT_EQ(EventIds(), QStringList({kBronzeBoard, kChampionBoard}));

    // The level moves from 10 to 11 between two sessions of the same week. The player must stay on
    // the bronze board already joined and not gain a second gold one, hence still two events
    // below.
    StartFromSave(R"({"userDatas":{"levelData":{"currentLevel":11},"info":{"Level":11}}})");
    Boards().UpdateLeaderboardWinCoin(300);  // Before any list has come.
    LogIn();
    Wait(3);
    EXPECT_EQ(Boards().TopCoin(), kBronzeBoard);
    EXPECT_EQ(EventIds().size(), 2);

    // A week later both joined boards have ended without being rewarded, which makes the two
    // counted below, and the fresh list puts the player on a silver board.
    SkipTime(7 * 24 * 3600);
    Restart();
    LoadGame();
    FetchList();
    EXPECT_EQ(Boards().TopCoin(), "gold-silver-2975");
    EXPECT_EQ(UserEventDatas::Instance().GetAllLeaderboardFinishAndNotReward().size(), 2u);

    // The 300 coins won before the list came must have reached the old board. The player is its
    // single entry and belongs to NZ, so second place, the FR ranking and page 2 are all empty.
    const LeaderboardResponse result = TopPage(kBronzeBoard, "NZ");
    ASSERT_TRUE(result.top1());
    EXPECT_EQ(result.top1()->score, 300);
    EXPECT_EQ(result.top1()->nickname, UserInfo::Instance().nickname);
    EXPECT_FALSE(result.top2());
    EXPECT_FALSE(TopPage(kBronzeBoard, "FR").top1());
    EXPECT_FALSE(TopPage(kBronzeBoard, "", 2).top1());
}

TEST_F(LeaderboardTest, ThePlayerJoinsTheFirstGoldBoardOfTheirTierAndPostsOnlyWhatTheyJoined) {
    UseServer();
    StartPlayer({.coins = 900});
    UserInfo::Instance().SetCountryCode("");
    const qint64 now = Clock::UnixSeconds();
    // Each board runs from a minute ago to an hour ahead, so the times rule none out; tier, kind,
    // status and place in the list decide which are joined.
    const auto board = [now](const char* id, Leaderboard kind, LeaderboardTier tier, LeaderboardStatus status) {
        return Format(
            R"({"tier":{0},"leaderboard":{1},"start":{2},"end":{3},"podiumLeaderboardID":"{4}","status":{5}})",
            int(tier), int(kind), now - 60, now + 3600, id, int(status));
    };
    // The order is part of the test. The silver board comes first and must be passed over for its
    // tier, the 2974 bronze board must win over the later 2975 one, and the pending champion board
    // must give way to the active one behind it.
    const QStringList boards = {
        board("gold-silver-2974", Leaderboard::gold, LeaderboardTier::silver, LeaderboardStatus::Active),
        board(kBronzeBoard, Leaderboard::gold, LeaderboardTier::bronze, LeaderboardStatus::Active),
        board("gold-bronze-2975", Leaderboard::gold, LeaderboardTier::bronze, LeaderboardStatus::Active),
        board("champion-2975", Leaderboard::champion, LeaderboardTier::none, LeaderboardStatus::Pending),
        board(kChampionBoard, Leaderboard::champion, LeaderboardTier::none, LeaderboardStatus::Active),
    };
    server.Reply("leaderboard/", ("{\"success\":true,\"data\":[" + boards.join(',') + "]}").toUtf8());
    FetchList();
    EXPECT_EQ(EventIds(), QStringList({kBronzeBoard, kChampionBoard}));
    EXPECT_TRUE(Logged("START LEADERBOARD GOLD: bronze L: bronze"));
    EXPECT_TRUE(Logged("ĐANG START LEADERBOARD KHAC"));
    EXPECT_EQ(Boards().TopCoin(), kBronzeBoard);

    Boards().UpdateLeaderboardWinCoin(500);
    // Without a country code there are no regional posts, which leaves five: the two joined boards
    // plus gold, vippoint and winstreak.
    EXPECT_EQ(PostsOfALogin(5), QStringList({
                                    R"(PUT leaderboard/champion-2974/members/1/score {"score":0})",
                                    R"(PUT leaderboard/gold-bronze-2974/members/1/score {"score":500})",
                                    R"(PUT leaderboard/gold/members/1/score {"score":900})",
                                    R"(PUT leaderboard/vippoint/members/1/score {"score":0})",
                                    R"(PUT leaderboard/winstreak/members/1/score {"score":0})",
                                }));

    Boards().testLoadLeaderboard();
    EXPECT_TRUE(WaitForLog(Format("ID = {0} DATA = ", kBronzeBoard)));
    EXPECT_TRUE(WaitForLog(Format("ID = {0} DATA = ", kChampionBoard)));
    // The silver board was in the list but never joined. Its absence tells something only after
    // the two waits above, when the joined boards have been logged.
    EXPECT_FALSE(Logged("ID = gold-silver-2974"));
}

TEST_F(LeaderboardTest, ABoardWhoseIdWouldClimbOutOfItsPlaceIsLeftOutAndTheOthersGoOn) {
    UseServer();
    StartPlayer({.coins = 900});
    UserInfo::Instance().SetCountryCode("");
    const qint64 now = Clock::UnixSeconds();
    QStringList boards;
    // The first three ids would be dropped or resolved away as a path segment, so they are
    // refused, with one log line each. "%2e%2e" is let in because escaping its percent signs gives
    // "%252e%252e", which stays an ordinary name.
    for (const char* id : {"..", ".", "", "%2e%2e", kChampionBoard}) {
        boards.append(Format(R"({"leaderboard":5,"start":{0},"end":{1},"podiumLeaderboardID":"{2}","status":2})",
                             now - 60, now + 3600, id));
    }
    server.Reply("leaderboard/", ("{\"success\":true,\"data\":[" + boards.join(',') + "]}").toUtf8());
    FetchList();
    EXPECT_EQ(EventIds(), QStringList({"%2e%2e", kChampionBoard}));
    EXPECT_EQ(log.filter("cannot be placed in an address").size(), 3);

    EXPECT_EQ(PostsOfALogin(5), QStringList({
                                    R"(PUT leaderboard/%252e%252e/members/1/score {"score":0})",
                                    R"(PUT leaderboard/champion-2974/members/1/score {"score":0})",
                                    R"(PUT leaderboard/gold/members/1/score {"score":900})",
                                    R"(PUT leaderboard/vippoint/members/1/score {"score":0})",
                                    R"(PUT leaderboard/winstreak/members/1/score {"score":0})",
                                }));
    // The stand-in server knows no board "%2e%2e", but it was asked in the board's own place.
    EXPECT_TRUE(WaitForLog("HTTP 404"));
    ExpectError("HTTP 404");

    // An id that an older list left in the saved game is refused at the request too.
    Boards().GetLeaderboardTop3("..", {}, {}, "NZ", 1, 3);
    // Each of these three calls has to be refused by itself, which raises the count of log lines
    // from 3 to 6.
    Boards().UpdateLeaderboards(".", 5, {}, {});
    Boards().GetPlayerLeaderboard("..", {}, {});
    // Counted right after the refused calls, so a request that one of them sent late would turn up
    // beside the single page request expected here.
    const qsizetype sent = server.requests.size();
    TopPage(kChampionBoard);
    EXPECT_EQ(server.requests.mid(sent), QStringList{"GET leaderboard/champion-2974/top/1?pageSize=3"});
    EXPECT_EQ(log.filter("cannot be placed in an address").size(), 6);
    ExpectError("cannot be placed in an address");
}

TEST_F(LeaderboardTest, BoardsThatEndWhileTheGameRunsGiveWayToTheNextWeeksAtALogin) {
    StartPlayer();
    FetchList();
    SkipTime(7 * 24 * 3600);
    LogIn();
    ASSERT_TRUE(WaitForNetwork([] { return UserEventDatas::Instance().IsHaveEvent("gold-bronze-2975"); }));
    // The ended boards stay in the record, as their results are still to be rewarded, and the new
    // ones are added behind them.
    EXPECT_EQ(EventIds(), QStringList({kBronzeBoard, kChampionBoard, "gold-bronze-2975", "champion-2975"}));

    // With two gold boards on record, coins must go to the running one: 400 there and 0 on the
    // ended board.
    Boards().UpdateLeaderboardWinCoin(400);
    EXPECT_EQ(UserEventDatas::Instance().GetEventDataById("gold-bronze-2975")->value, 400);
    EXPECT_EQ(UserEventDatas::Instance().GetEventDataById(kBronzeBoard)->value, 0);
}

TEST_F(LeaderboardTest, AnUnusableListLeavesTheLastOne) {
    UseServer();
    StartPlayer();
    FetchList();
    // The replies fail in different ways: no body, an object without data, an array in place of an
    // object, and a start that is text instead of a number.
    for (const char* reply : {"", "{}", "[1]", R"({"data":[{"start":"soon"}]})"}) {
        server.Reply("leaderboard/", reply);
        Boards().GetAllLeaderboard();
        // Waits until the request for this reply has been recorded before the next reply takes its
        // place.
        ASSERT_TRUE(Reaches(server.requests, server.requests.size() + 1));
    }
    // One more full exchange gives the last bad reply time to be handled before the list is
    // counted.
    TopPage(kBronzeBoard);
    EXPECT_EQ(Boards().LeaderBoardActive().size(), 4u);
}

}  // namespace
