#include "platform/device/device.h"
#include "platform/standins/local_game_api.h"
#include "player_data/record/user_datas.h"
#include "services/game_api/game_manager_server.h"
#include "services/game_api/login_resquest_data.h"
#include "shell/core/loading_manager.h"
#include "shell/dialogs/message_box.h"
#include "support/online_test.h"
#include "support/test_http_server.h"

namespace {

class GameApiTest : public OnlineTest {
protected:
    void SetUp() override {
        server.handler = [](const HttpRequest& request) { return World::Local<LocalGameApi>().Handle(request); };
        RestartWith({{"gameApi", server.Url()}});
        StartPlayer({.coins = 777, .level = 3, .exp = 5});
    }

    static GameManagerServer& Api() { return GameManagerServer::Instance(); }
    static bool IsBlocked() { return LoadingManager::Instance().panelLoading->IsActive(); }

    TestHttpServer server;
    QStringList replies;
    QStringList failures;
};

TEST_F(GameApiTest, LoginUploadsTheProfileAndYieldsTheMemberId) {
    // Login uploads these fields, so they are set first. The id goes out as deviceID and
    // countryCode as local, while the body's own id is 0 because no member is known yet.
    UserInfo& info = UserInfo::Instance();
    info.nickname = "Ann";
    info.avatar = "7";
    info.id = "device";
    info.countryCode = "NZ";
    Api().Login();
    ASSERT_TRUE(WaitForNetwork([] { return Api().MemberId() == LocalGameApi::kMemberId; }));

    EXPECT_EQ(server.requests[0],
              R"(PUT users/login {"id":0,"nickname":"Ann","avatar":"7","money":777,"deviceID":"device","local":"NZ",)"
              R"("cues":{"currentId":"default","level":0,"cards":0,"cues":[{"id":"default","level":1,"cards":0,)"
              R"("kind":2}]},"level":{"currentLevel":3,"currentExp":5},"vips":{"tier":0,"current":0},)"
              R"("stats":{"totalGamePlayed":0,"totalGameWon":0,"tournamentPlayed":0,"tournamentWon":0,)"
              R"("maxWonStreak":0,"currentWonStreak":0,"ballPotted":0,"maxCombo":0},)"
              R"("frame":{"current":0,"totals":[0]},"logs":[]})");

    Api().GetOtherUserInfo(1, Into(replies), Into(failures));
    ASSERT_TRUE(Reaches(replies, 1));
    EXPECT_TRUE(server.requests.contains("GET users/1"));
    EXPECT_EQ(LoginResponseData::DataOf(replies[0]).value().nickname, "Ann");
}

TEST_F(GameApiTest, CoinRestoreLogsInFirstAndThenAsksOnce) {
    server.Reply("users/1/dailyReports/9", R"({"success":true,"data":{"id":9,"money":5000000000}})");
    Api().GetBackupMoney(9, Into(replies), Into(failures));
    EXPECT_TRUE(IsBlocked());

    ASSERT_TRUE(Reaches(replies, 1));
    // mid(1) skips the login, which must come first because the member id it yields is part of
    // this path. The amount, 5,000,000,000, is more than 32 bits can hold (4,294,967,295), so it
    // has to stay 64 bits wide throughout.
    EXPECT_EQ(server.requests.mid(1), QStringList{"GET users/1/dailyReports/9"});
    EXPECT_EQ(BackupMoneyResponse::DataOf(replies[0]).value().money, 5'000'000'000);
}

TEST_F(GameApiTest, ARedirectToAnotherHostGetsNeitherTheProfileNorAPayout) {
    TestHttpServer elsewhere;
    // The other host would give full, valid answers, so a redirect that was followed would show in
    // replies or in its request list.
    elsewhere.handler = server.handler;
    elsewhere.Reply("users/1/dailyReports/9", R"({"success":true,"data":{"id":9,"money":5000000000}})");
    server.Redirect("users/1/dailyReports/9", elsewhere.Url() + "users/1/dailyReports/9", 302);
    Api().GetBackupMoney(9, Into(replies), Into(failures));
    ASSERT_TRUE(Reaches(failures, 1));
    EXPECT_TRUE(replies.isEmpty());

    // The login is redirected only now, because the call above needed a working one.
    server.Redirect("users/login", elsewhere.Url() + "users/login");
    Api().Login();
    EXPECT_TRUE(WaitForLog("LOGIN FAIL: "));
    ExpectError("LOGIN FAIL: ");
    EXPECT_TRUE(elsewhere.requests.isEmpty());
}

TEST_F(GameApiTest, ALoginThatFailsInAnyWayReleasesTheScreenAndNamesNoMember) {
    // Once completed below, this is well-formed JSON that reports a successful login with id 4, so
    // it must be refused for its 20,000 other keys.
    QByteArray endlessKeys = "{";
    for (int key = 0; key < 20'000; ++key) endlessKeys += '"' + QByteArray::number(key) + "\":0,";
    const struct {
        QByteArray body;
        int status;
        // The error expected in the log, or null for none: a reply with success false is passed to
        // the failure callback alone.
        const char* error;
        // Refused replies with status 200 call back once, while a 503 is logged without a
        // callback.
        int failureCalls;
    } cases[] = {
        {R"({"success":false,"data":{"id":4}})", 200, nullptr, 1},
        {R"({"success":true})", 200, "Unreadable login reply", 1},
        {R"({"success":true,"data":{"id":-1}})", 200, "Unreadable login reply", 1},
        {"<html>", 200, "Unreadable login reply", 1},
        {QByteArray(200'000, '['), 200, "Unreadable login reply", 1},
        {endlessKeys + R"("success":true,"data":{"id":4}})", 200, "Unreadable login reply", 1},
        {"", 503, "LOGIN FAIL: HTTP 503", 0},
    };
    for (const auto& login : cases) {
        failures.clear();
        server.Reply("users/login", login.body, login.status);
        Api().GetBackupMoney(9, Into(replies), Into(failures));

        ASSERT_TRUE(WaitForNetwork([] { return !IsBlocked(); }));
        EXPECT_EQ(failures.size(), login.failureCalls);
        EXPECT_EQ(Api().MemberId(), GameManagerServer::kNoMember);
        if (login.error) ExpectError(login.error);
    }
}

TEST_F(GameApiTest, WithoutANetworkNothingIsSentAndItsReturnIsNoticed) {
    std::vector<bool> heard;
    NetworkHelper::Instance().AddCallbackNetWork({Owner(), [&](bool reachable) { heard.push_back(reachable); }});
    Device::Instance().overrides.networkReachable = false;
    NetworkHelper::Instance().OpenGame();

    Api().Login(Into(replies), Into(failures));
    Api().GetBackupMoney(9, Into(replies), Into(failures));
    EXPECT_TRUE(MessageBox::Instance().IsOpen());
    EXPECT_FALSE(IsBlocked());

    Device::Instance().overrides.networkReachable = true;
    Wait(10.5f);
    Device::Instance().overrides.networkReachable = false;
    Wait(10.5f);
    // The callback hears false for the missing network and true for its return. The second loss
    // adds no entry, even after the same wait of 10.5 seconds.
    EXPECT_EQ(heard, std::vector({false, true}));
    EXPECT_TRUE((server.requests + replies + failures).isEmpty());
}

}  // namespace
