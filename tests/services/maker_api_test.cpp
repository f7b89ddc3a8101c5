/*
 * Checks the maker's API client, the country lookup and the Facebook calls, with one test server
 * playing all three under different paths. The first login asks for the country and registers the
 * device; a later run logs in with the user id kept in the preferences. Logs need that user id and
 * are not sent without it. Requests are compared as whole text, so key order and enum numbers are
 * checked too.
 */
#include "platform/device/device.h"
#include "platform/engine/text.h"
#include "platform/storage/preferences.h"
#include "services/logging/log_categories.h"
#include "services/logging/log_manager.h"
#include "services/maker_api/brelin_device_datas.h"
#include "services/maker_api/brelin_network_helper.h"
#include "services/social/c_social_manager.h"
#include "services/social/fb_manager.h"
#include "support/online_test.h"
#include "support/test_http_server.h"

namespace {

using namespace BrelinsDatas;

class MakerApiTest : public OnlineTest {
protected:
    void SetUp() override {
        server.Reply("where", R"({"country":"Chile","countryCode":"CL","lat":-33.4})");
        server.Reply("user/register", R"({"success":true,"data":{"userId":42}})");
        server.Reply("user/login", R"({"success":true,"data":{"userId":42}})");
        RestartWith({{"makerApi", server.Url()},
                     {"geolocation", server.Url() + "where"},
                     {"graphApi", server.Url()},
                     {"packageId", "pool"}});
    }

    bool LogIn() {
        BrelinNetworkHelper& maker = BrelinNetworkHelper::Instance();
        maker.StartRoutine(maker.LoginToBrelin());
        return WaitForNetwork([] { return BrelinAccountDatas::Instance().IsLogin; });
    }

    TestHttpServer server;
};

TEST_F(MakerApiTest, RegistersOnTheFirstRunAndLogsInOnTheNext) {
    Device::Instance().overrides.advertisingId = "ad-1";
    // No user id exists yet, so this log must leave no trace in the request list below.
    LogManager::LogLevel(1, LevelDifficulty::Normal, 1, PassLevelStatus::Pass, "before there is a user");
    ASSERT_TRUE(LogIn());
    EXPECT_EQ(Preferences::Instance().GetInt("brelin_key_user_id"), 42);
    Restart();
    ASSERT_TRUE(LogIn());

    const Device& device = Device::Instance();
    const QString facts = Format(R"("gameId":"pool","deviceId":"ad-1","platform":0,"appVersion":"{0}",)"
                                 R"("deviceName":"{1}","deviceOS":"{2}","deviceModel":"{3}",)"
                                 R"("countryCode":"CL","countryName":"Chile")",
                                 device.AppVersion(), device.Name(), device.OperatingSystem(), device.Model());
    // The country is looked up once: after the restart the login carries Chile without a second
    // GET. The two posts differ in the user id, which is not known before registration.
    EXPECT_EQ(server.requests, QStringList({"GET where", "POST user/register {" + facts + "}",
                                            "POST user/login {" + facts + R"(,"userId":42})"}));
}

TEST_F(MakerApiTest, APlayerWhoBeganWithoutTheApiRegistersOnceItIsSet) {
    RestartWith({});
    Device::Instance().overrides.countryCode = "NZ";
    BrelinNetworkHelper::Instance().Region(false);
    EXPECT_EQ(BrelinDeviceDatas::Instance().CountryName(), "New Zealand");

    // chopped(1) takes the closing slash off the address, so the login works only if the client
    // supplies it before the path.
    RestartWith({{"makerApi", server.Url().chopped(1)}});
    EXPECT_TRUE(LogIn());
    ExpectError("NOT SUPORT ADS ID");
    // Without an advertising id an error is logged and the device's unique id takes its place.
    EXPECT_EQ(BrelinDeviceDatas::Instance().Device_Id(), Device::Instance().UniqueId());
}

TEST_F(MakerApiTest, LogsCarryTheEventLoggersOwnNumbers) {
    BrelinAccountDatas::Instance().SetUserId(42);
    LogManager::LogLevel(3, LevelDifficulty::Tournament, 61, PassLevelStatus::Pass, "");
    LogManager::LogResource(LogFlowType::Sink, LogSource::Daily, "0", "Coin", 5'000'000'000, 2, 0, 0);
    LogManager::LogAds(AdsType::Interstitial, "unit", "net", "spot", "In_Game", 2);
    LogManager::LogInApp("101", "t1", "secret", "USD", "0.99", "Shop", 2);
    ASSERT_TRUE(Reaches(server.requests, 4));

    const QString sender = R"( {"gameId":"pool","userId":42,)";
    // The four logs may arrive in any order, so they are sorted by text: ads, inapp, level,
    // resource.
    server.requests.sort();
    // Interstitial, Tournament, Pass and Sink are each sent as the number 1, and the source Daily
    // appears as Daily_Reward in two fields.
    EXPECT_EQ(
        server.requests,
        QStringList({
            "POST log/ads" + sender + R"("type":1,"level":2,"adsId":"unit","source":"net","name":"spot",)" +
                Format(R"("version":"{0}","adsWhere":"In_Game"})", Device::Instance().AppVersion()),
            "POST log/inapp" + sender + R"("inappId":"101","transactionId":"t1","token":"secret",)" +
                R"("currencyCode":"USD","price":0,"level":2,"inappWhere":"Shop"})",
            "POST log/level" + sender + R"("level":3,"difficulty":1,"duration":61,"passStatus":1,"levelWhere":""})",
            "POST log/resource" + sender + R"("type":1,"itemType":"Daily_Reward","itemId":"0",)" +
                R"("currency":"Coin","amount":5000000000,"resourceWhere":"Daily_Reward"})",
        }));
}

TEST_F(MakerApiTest, FailuresAreReportedWithoutTheirTokens) {
    QStringList answers;
    // The server repeats the token in its error reply, so leaving it out of the request's own log
    // line would not be enough.
    server.Reply("log/inapp", R"({"rejected":{"token": "secret"}})", 500);
    server.Reply("me", "", 401);
    BrelinAccountDatas::Instance().SetUserId(42);

    LogManager::LogInApp("101", "t1", R"({"receipt":"secret"})", "USD", "0.99", "Shop", 2);
    // The ampersand must be sent as %26. Otherwise the token would end after "a", and "secret"
    // would become a parameter of its own.
    FBManager::Instance().GetUserInfo("a&secret", Into(answers));
    // Nothing is expected to listen on port 1, so this covers a failed connection, beside the two
    // HTTP error statuses.
    BrelinNetworkHelper::Instance().Get("http://127.0.0.1:1/?access_token=secret", {}, Into(answers));
    // Both GET calls answer even when they fail. The POST gives the test no answer, so its log
    // line is awaited instead.
    ASSERT_TRUE(Reaches(answers, 2) && WaitForLog("POST ERROR"));

    ExpectError("POST ERROR: " + server.Url() + "log/inapp - Message: ");
    ExpectError("GET ERROR: " + server.Url() + "me?access_token=");
    ExpectError("GET ERROR: http://127.0.0.1:1/");
    ExpectError("ERROR: HTTP 401");
    EXPECT_TRUE(server.requests.contains("GET me?access_token=a%26secret"));
    EXPECT_FALSE(Logged("secret"));
}

TEST_F(MakerApiTest, AFacebookLoginWouldYieldThePlayersIdentity) {
    std::vector<UserFacebookData> identities;
    FBManager::Instance().RegisterCallback();
    FBManager::Instance().LoginFacebook({Owner(), [&](const UserFacebookData& data) { identities.push_back(data); }});

    // The test fills in the details and reports completion itself, in place of a real Facebook
    // login; the callback passed above then receives the identity.
    CSocialManager::Instance().facebookUserDetails = {{"id", "5"}, {"name", "Ann"}};
    CSocialManager::Instance().OnGetInfoFacebookUserCompleted();
    ASSERT_TRUE(Reaches(identities, 1));
    EXPECT_EQ(identities[0].nickname, "Ann");
    // No access token was obtained, so the address ends in an empty one.
    EXPECT_EQ(identities[0].avatar, server.Url() + "me/picture?type=large&access_token=");

    QStringList friends;
    FBManager::Instance().GetFriend("t", Into(friends));
    ASSERT_TRUE(Reaches(friends, 1));
    EXPECT_EQ(server.requests.last(), "GET me/friends?limit=500&offset=0&access_token=t");
}

}  // namespace
