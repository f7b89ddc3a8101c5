/*
 * Checks the event log connection against a socket server run by the test. Connect restarts the
 * game and returns its registration, StartSession answers it so that the client goes online, and
 * Next takes the received events one at a time in order. A message that should not have been sent
 * therefore fails the next check. Messages logged before the answer are dropped unless sent as
 * important; those are kept, even over a restart.
 */
#include "platform/device/device.h"
#include "platform/engine/clock.h"
#include "platform/storage/preferences.h"
#include "services/logging/log_categories.h"
#include "services/logging/log_manager.h"
#include "services/online_services.h"
#include "services/socket/account_manager.h"
#include "services/socket/net_manager.h"
#include "services/socket/net_monobehavior.h"
#include "support/online_test.h"
#include "support/test_socket_server.h"

namespace {

using namespace VelNet;

class EventSocketTest : public OnlineTest {
protected:
    /// Starts the game and waits for its registration.
    QJsonObject Connect(int protocol = 4) {
        RestartWith({{"eventSocket", server.Url()}, {"socketProtocol", protocol}});
        // The zone is set after the restart and before the services start, because the connection
        // request already carries it.
        Clock::SetTimeZone(QTimeZone(kZoneOffset));
        StartOnlineServices();
        return Next("cs_init_session");
    }

    void StartSession() {
        server.Emit("sc_init_session", R"({"status":0,"code":57})");
        ASSERT_TRUE(WaitForNetwork([] { return NetManager::Instance().IsOnline(); }));
    }

    /// The data of the next event that the server receives, which must be `event`.
    QJsonObject Next(const QString& event) {
        // The comma expression records the failure and then returns an empty object, so the test
        // goes on to its later checks.
        if (!Reaches(server.events, 1)) return ADD_FAILURE() << event.toStdString() << " never came", QJsonObject();
        const QJsonObject received = server.events.takeFirst();
        EXPECT_EQ(received["event"].toString(), event);
        return received["data"].toObject();
    }

    /// The same as text, with its keys sorted and without those that differ from run to run.
    QByteArray NextText(const QString& event) {
        QJsonObject data = Next(event);
        // Both values change between runs and would spoil a text comparison. The session id is
        // kept aside, one entry per call, so that a test can find it by the order of its calls.
        data.remove("clientTime");
        sessionIds.append(data.take("sessionId").toString());
        return QJsonDocument(data).toJson(QJsonDocument::Compact);
    }

    static void LogAWin() { LogManager::LogLevel(3, LevelDifficulty::Normal, 61, PassLevelStatus::Pass, ""); }

    // This is -12600 seconds, or UTC-3:30. The half hour shows how the zone is shortened: the
    // query carries -3, where rounding down would give -4.
    static constexpr int kZoneOffset = -(3 * 3600 + 1800);
    TestSocketServer server;
    QStringList sessionIds;
};

TEST_F(EventSocketTest, RegistersAndPresentsItsCodeOnTheNextRun) {
    const QJsonObject first = Connect(3);
    EXPECT_EQ(first.keys().join(' '),
              "appVersion clientTime code deviceId deviceModel deviceName deviceOS fcmToken gameId platform "
              "screenHeight screenWidth systemMemorySize");
    EXPECT_EQ(first["code"], -1);
    EXPECT_EQ(first["deviceId"], "UnSupported");
    EXPECT_TRUE(first["fcmToken"].isNull());
    // clientTime is in milliseconds and shifted to local time. The tolerance of 600 seconds is
    // less than the zone's half hour, so a shift by three whole hours would fail.
    EXPECT_NEAR(first["clientTime"].toDouble() / 1000, double(Clock::UnixSeconds() + kZoneOffset), 600);
    EXPECT_EQ(server.connections[0]["protocol"], 3);
    const QJsonObject query = server.connections[0]["query"].toObject();
    EXPECT_EQ(query["timezone"], "-3");
    EXPECT_EQ(query["platform"], "android");
    EXPECT_EQ(query["code"], "-1");

    StartSession();
    // Connect restarts the game, so 57 must come from what the first run saved.
    EXPECT_EQ(Connect()["code"], 57);
    EXPECT_EQ(server.connections[1]["query"].toObject()["code"], "57");
}

TEST_F(EventSocketTest, SendsEachLogInItsOwnForm) {
    Connect();
    StartSession();
    LogAWin();
    EXPECT_EQ(NextText("cs_level_log"),
              R"({"difficulty":"normal","duration":61,"level":3,"status":"pass","where":""})");
    LogManager::LogInApp("101", "t1", "secret", "USD", "0.99", "Shop", 2);
    EXPECT_EQ(NextText("cs_inapp_log"), R"({"currencyCode":"USD","level":2,"price":"0.99","productId":"101",)"
                                        R"("purchaseToken":"secret","transactionId":"t1","where":"Shop"})");
    LogManager::LogResource(LogFlowType::Source, LogSource::Daily, "A", "Coin", 5, 2, 10, 15, {{"k", "v"}});
    // The item id A is sent in lower case, while the currency keeps its capital.
    EXPECT_EQ(NextText("cs_resource_log"),
              R"({"amount":5,"currency":"Coin","detail":{"k":"v"},"flowType":"source","itemId":"a",)"
              R"("itemType":"daily_reward","level":2,"valueAfter":15,"valueBefore":10})");
    LogManager::LogTimeLoadGame(900, 2);
    EXPECT_EQ(NextText("cs_load_game_log"), R"({"level":2,"timeLoadGame":900})");
    LogManager::LogSessionMode("solo", 1, 4, 3, 2);
    EXPECT_EQ(NextText("cs_session_mode_log"),
              R"({"duration":3,"endTime":4,"maxPassedLevel":2,"mode":"solo","startTime":1})");
    EXPECT_FALSE(Logged("secret"));
}

TEST_F(EventSocketTest, TheEndOfAnAdCarriesTheIdOfItsStart) {
    Connect();
    StartSession();
    LogManager::UpdateLogAds(AdsStatus::Fail);
    EXPECT_EQ(NextText("cs_update_ad_log"), R"({"status":"Fail"})");
    for (int ad = 0; ad < 2; ++ad) {
        LogManager::LogAds(AdsType::RewardedVideo, "unit", "net", "spot", "Wheel", 2);
        EXPECT_EQ(
            NextText("cs_ad_log"),
            R"({"adId":"unit","adName":"spot","adSource":"net","adWhere":"Wheel","level":2,"type":"RewardedVideo"})");
    }
    LogManager::UpdateLogAds(AdsStatus::Success);
    EXPECT_EQ(NextText("cs_update_ad_log"), R"({"status":"Success"})");

    // Entry 0 is the update sent before any ad, with an all-zero id. Entries 1 and 2 are the two
    // ads, and entry 3, the closing update, must repeat the id of the later ad.
    EXPECT_EQ(sessionIds[0], "00000000-0000-0000-0000-000000000000");
    EXPECT_NE(sessionIds[1], sessionIds[2]);
    EXPECT_EQ(sessionIds[3], sessionIds[2]);
}

TEST_F(EventSocketTest, OutsideASessionOnlyImportantMessagesSurvive) {
    Connect();
    LogAWin();
    EXPECT_TRUE(Logged("PellarSDK: Not online"));
    // With true the message is kept: it outlasts the restart in the next Connect and goes out
    // ahead of the second one once a session starts.
    NetManager::Instance().Send(CSMessage::Of(CSLoadGameLog{1, 1}), true);

    Connect();
    NetManager::Instance().Send(CSMessage::Of(CSLoadGameLog{2, 2}), true);
    StartSession();
    EXPECT_EQ(Next("cs_load_game_log")["level"], 1);
    EXPECT_EQ(Next("cs_load_game_log")["level"], 2);

    server.DropConnections();
    Next("cs_init_session");
    EXPECT_EQ(server.connections[2]["query"].toObject()["session"], server.connections[1]["connected"]);
    // Logged without a session, this win is lost. If it were kept, it would arrive before the ad
    // update and Next would fail.
    LogAWin();
    StartSession();
    LogManager::UpdateLogAds(AdsStatus::Open);
    Next("cs_update_ad_log");
}

TEST_F(EventSocketTest, ARefusedOrUnreadableAnswerStartsNoSession) {
    Connect();
    server.Emit("sc_init_session", R"({"status":1,"message":"Banned","code":9})");
    server.Emit("sc_init_session", R"({"code":"nine"})");
    server.SendRaw(R"(2["sc_force_close",7])");
    // The messages come in order, so this log line shows that the two answers before it have been
    // handled as well.
    ASSERT_TRUE(WaitForLog("Unreadable sc_force_close"));

    ExpectError("SCInitSession: Banned");
    ExpectError("Unreadable");
    EXPECT_EQ(AccountManager::Instance().Code(), -1);
    EXPECT_FALSE(NetManager::Instance().IsOnline());
    EXPECT_FALSE(World::Current().IsQuitting());
}

TEST_F(EventSocketTest, OnlyTheNamespaceThatTheGameJoinedSteersIt) {
    Connect();
    server.SendRaw(R"(2/other,["sc_force_close",{}])");
    // In a Socket.IO packet the namespace stands between the type digit and the comma. If this
    // answer counted, the code would become 5.
    server.SendRaw(R"(2/other,["sc_init_session",{"code":5}])");
    // An answer without a status is accepted like one with status 0.
    server.Emit("sc_init_session", R"({"code":8})");
    ASSERT_TRUE(WaitForNetwork([] { return NetManager::Instance().IsOnline(); }));

    EXPECT_EQ(AccountManager::Instance().Code(), 8);
    EXPECT_FALSE(World::Current().IsQuitting());
}

TEST_F(EventSocketTest, TheServerSetsSwitchesAndConfigurationAndCanCloseTheGame) {
    Connect();
    StartSession();
    // The ad log is not named here, and below it is refused with a warning: an absent switch
    // counts as off.
    server.Emit("sc_client_config", R"({"logLevel":true})");
    server.Emit("sc_remote_config",
                R"({"remoteConfigData":{"coinUpdateLevelBase":9},"mapKeyValue":{"coinUpdateLevelBase":1.5,"x":[]}})");
    // This second configuration leaves the stored text at 1.5. Of the first, the number under
    // mapKeyValue is stored, but neither the array nor remoteConfigData.
    server.Emit("sc_remote_config", R"({"mapKeyValue":{"coinUpdateLevelBase":2}})");
    server.Emit("sc_force_close", "{}");
    // The order to close was sent last, so waiting for its effect shows that the messages above
    // were handled.
    ASSERT_TRUE(WaitForNetwork([] { return World::Current().IsQuitting(); }));

    EXPECT_EQ(Preferences::Instance().GetString("pellar_sc_remote_config"), R"({"coinUpdateLevelBase":1.5})");
    LogManager::UpdateLogAds(AdsStatus::Open);
    LogAWin();
    Next("cs_level_log");
    EXPECT_EQ(warnings, QStringList{"Server Config Turn Off Log Ads"});
}

using EventSocketAddressTest = OnlineTest;

TEST_F(EventSocketAddressTest, AHostAloneGetsTheSecureSchemeAndTheServicesPortAndPath) {
    RestartWith({{"eventSocket", "events.example.org"}});
    EXPECT_EQ(NetMonobehavior::Uri().toString(), "https://events.example.org:12244/publish/");
}

}  // namespace
