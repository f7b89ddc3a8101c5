#include <QDir>
#include <atomic>
#include <thread>

#include "competition/leaderboard/leaderboard_manager.h"
#include "platform/engine/clock.h"
#include "platform/standins/analytics.h"
#include "platform/standins/local_notifications.h"
#include "services/analytics/c_firebase_manager.h"
#include "services/analytics/log_game_analytics.h"
#include "services/game_api/game_manager_server.h"
#include "services/logging/c_logger.h"
#include "services/logging/log_manager.h"
#include "services/maker_api/brelin_device_datas.h"
#include "services/maker_api/brelin_network_helper.h"
#include "services/online_services.h"
#include "services/reminders/push_noti_manager.h"
#include "services/social/c_social_manager.h"
#include "support/online_test.h"

namespace {

using LocalServicesTest = OnlineTest;

QSet<QString> OpenSockets() {
    QSet<QString> sockets;
    // On Linux an open descriptor appears here as a link, and a socket's link points to no real
    // file, so QDir::System is needed to list it. Collecting link targets tells a new socket from
    // an old one that had the same descriptor number.
    for (const QFileInfo& descriptor : QDir("/proc/self/fd").entryInfoList(QDir::System | QDir::Files)) {
        if (descriptor.symLinkTarget().contains("socket:")) sockets.insert(descriptor.symLinkTarget());
    }
    return sockets;
}

TEST_F(LocalServicesTest, WithNoSettingsNoSocketOpensAndTheLogStaysQuiet) {
    StartPlayer();
    warnings.clear();
    const QSet<QString> before = OpenSockets();
    BrelinsDatas::BrelinAccountDatas::Instance().SetUserId(42);

    StartOnlineServices();
    NetworkHelper::Instance().OpenGame();
    LeaderboardManager::Instance().GetAllLeaderboard();
    GameManagerServer::Instance().Login();
    auto& maker = BrelinsDatas::BrelinNetworkHelper::Instance();
    maker.StartRoutine(maker.LoginToBrelin());
    LogManager::LogLevel(1, LevelDifficulty::Normal, 60, PassLevelStatus::Pass, "");
    Wait(3);

    EXPECT_NE(GameManagerServer::Instance().MemberId(), GameManagerServer::kNoMember);
    // This is a subset test: sockets may have closed since the first look, but a new one fails.
    EXPECT_TRUE(before.contains(OpenSockets()));
    EXPECT_EQ(warnings, QStringList());
}

TEST_F(LocalServicesTest, AnalyticsAreKeptOnlyOnceTheServicesAreReady) {
    LogGameAnalytics::Instance().LogEvent("TOO_EARLY");
    ASSERT_TRUE(WaitUntil([] { return CFirebaseManager::Instance().FirebaseInitialized(); }));
    LogGameAnalytics::Instance().LogEvent(LogAnalyticsEvent::PLAY_GAME, LogParams::ROOM_ID, 3);
    LogGameAnalytics::Instance().SetUserProperty(LogPropertyEvent::CurrentGold, "500");

    QStringList noted;
    for (const auto& entry : Analytics::Instance().journal.Entries()) {
        // An entry becomes its name, a colon and its values joined by commas, so a login without
        // values reads "login:".
        if (entry.call != "user") noted.append(entry.name + ':' + entry.values.values().join(','));
    }
    EXPECT_EQ(noted, QStringList({"sign_up_method:Google", "login:", "PLAY_GAME:3", "current_wallet_gold:500"}));
}

TEST_F(LocalServicesTest, DocumentsBelongToTheSignedInUser) {
    CFirebaseManager& services = CFirebaseManager::Instance();
    ASSERT_TRUE(WaitUntil([&] { return services.FirebaseInitialized(); }));
    QStringList read;
    const Callback<bool, QString> note{Owner(),
                                       [&](bool found, const QString& json) { read << (found ? json : "none"); }};

    services.SaveDatabase("saves", "{}", {});
    services.SignInWithFacebook("secret");
    // The save made before the sign-in is not visible to the user, so this read finds none.
    services.GetUserData("saves", note);
    services.SaveDatabase("saves", R"({"a":1})", {});
    services.GetUserData("saves", note);
    Step(2);
    services.LogoutWithFacebook();
    services.GetUserData("saves", note);

    EXPECT_EQ(read, QStringList({"none", R"({"a":1})", "none"}));
    EXPECT_FALSE(Logged("secret"));
}

TEST_F(LocalServicesTest, EachStartLeavesOneReminderOnEachOfTheNextFiveEvenings) {
    PushNotiManager::ScheduleNoty();
    Restart();
    Clock::SetTimeZone(QTimeZone("Europe/Berlin"));
    // 23:30 UTC is 00:30 on the 26th in Berlin, so the first reminder falls on the 27th. The
    // clocks go forward on the 28th: adding plain 24-hour steps to a reminder at 19:30 would give
    // 20:30 from then on.
    Clock::SetUtcNow(QDateTime({2027, 3, 25}, {23, 30}, Qt::UTC));  // The 26th there, two days before summer time.
    PushNotiManager::ScheduleNoty();

    const auto reminders = LocalNotifications::Instance().Scheduled();
    // Five, not ten: scheduling again replaces the reminders left by the first start.
    ASSERT_EQ(reminders.size(), 5u);
    for (int day = 0; const LocalNotification& reminder : reminders) {
        const QDateTime fires = Clock::ToLocal(QDateTime::fromSecsSinceEpoch(reminder.fireTime));
        EXPECT_EQ(fires.date(), QDate(2027, 3, 27 + day++));
        EXPECT_TRUE(fires.time() >= QTime(19, 0) && fires.time() <= QTime(19, 58));
        EXPECT_EQ(reminder.channel.id, "channel_id");
        EXPECT_FALSE(reminder.text.contains("PUSHNOTIFY"));
    }
}

TEST_F(LocalServicesTest, TheConsoleLosesNoLineOfAWorkerEvenWhenAttachedAgain) {
    CLogger::I("before there is a console");
    CLogger::RegisterCrossThreadLog(World::Current().Overlay());
    CLogger::I(QString());

    QStringList expected;
    std::atomic<bool> finished = false;
    std::jthread worker([&] {
        for (int line = 0; line < 5000; ++line) {
            CLogger::I(QString::number(line));
            expected.append("BrelinLog " + QString::number(line));
        }
        // The flag is set after the last append, so once the main thread sees it, it can read
        // expected without a lock.
        finished = true;
    });
    while (!finished) {
        CLogger::RegisterCrossThreadLog(World::Current().Overlay());
        Step();
    }
    // One more frame delivers the lines logged after the loop's last step.
    Step();
    // Order counts here, and neither the line logged before the console existed nor the null
    // string may appear. EXPECT_TRUE keeps a failure from printing both long lists.
    EXPECT_TRUE(log.filter("BrelinLog") == expected);
}

TEST_F(LocalServicesTest, ACoveredGameStandsStill) {
    // The argument tells whether the game is shown, so false stops time in the frame that follows.
    CSocialManager::Instance().HandleHideGame(false);
    Step();
    EXPECT_EQ(Clock::DeltaTime(), 0);
    CSocialManager::Instance().HandleHideGame(true);
    Step();
    EXPECT_EQ(Clock::DeltaTime(), kFrame);
}

}  // namespace
