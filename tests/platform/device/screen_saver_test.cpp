/*
 * Checks how the game keeps the desktop's screen saver off, over a D-Bus session bus started for
 * each test. DesktopScreenSaver answers on the connection named "desktop" and records its calls,
 * while the game speaks on the one named "game". The world's focus event drives the holds. Replies
 * arrive asynchronously, so the tests wait for a record or a state to appear.
 */
#include "platform/device/screen_saver.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QProcess>

#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "support/game_test.h"

namespace {

/// The desktop's side: a screen saver that grants every hold and notes each call as "Inhibit <app> <reason>" or
/// "UnInhibit <cookie>".
class DesktopScreenSaver : public QDBusVirtualObject {
public:
    QStringList calls;

    QString introspect(const QString&) const override { return {}; }
    // Each Inhibit gets the next cookie, counted from 1, so a later UnInhibit shows which hold it
    // returns. Returning true tells Qt that the message has been dealt with.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        QStringList call{message.member()};
        for (const QVariant& argument : message.arguments()) call << argument.toString();
        calls << call.join(' ');
        connection.send(message.member() == "Inhibit" ? message.createReply(++cookies_) : message.createReply());
        return true;
    }

private:
    uint cookies_ = 0;
};

/// A session bus of the test's own, on which the game is the only client besides the desktop's screen saver.
class ScreenSaverTest : public GameTest {
protected:
    void SetUp() override {
        // With --nofork the daemon stays this process's child, so killing it in TearDown ends it.
        // Its address comes on standard output, and clients can connect only once that line has
        // been read.
        bus_.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
        ASSERT_TRUE(bus_.waitForReadyRead(5000)) << "dbus-daemon did not start";
        address_ = QString::fromUtf8(bus_.readLine()).trimmed();
        StartPlayer();
        GoHome();
    }
    void TearDown() override {
        GameTest::TearDown();
        // Qt keeps connections by name and hands out an existing one again, so both names must be
        // freed before the next test connects to a new bus.
        QDBusConnection::disconnectFromBus("game");
        QDBusConnection::disconnectFromBus("desktop");
        bus_.kill();
        bus_.waitForFinished();
    }

    QDBusConnection Connect(const QString& name) const { return QDBusConnection::connectToBus(address_, name); }

    void StartDesktop() {
        QDBusConnection desktop = Connect("desktop");
        // The object is registered before the service name, so whoever sees the name finds
        // something behind it.
        EXPECT_TRUE(desktop.registerVirtualObject("/org/freedesktop/ScreenSaver", &desktop_));
        EXPECT_TRUE(desktop.registerService("org.freedesktop.ScreenSaver"));
    }

    /// Whether the desktop has heard `calls`, in this order, within a second.
    testing::AssertionResult Hears(const QStringList& calls) {
        // The whole record since the start is compared: an extra call fails too, and later
        // expectations repeat the earlier calls.
        if (WaitForNetwork([&] { return desktop_.calls == calls; }, 1)) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the desktop heard ";
    }

private:
    QProcess bus_;
    QString address_;
    DesktopScreenSaver desktop_;
};

TEST_F(ScreenSaverTest, HoldsTheScreenAwakeWhileTheWindowIsActive) {
    StartDesktop();
    ScreenSaver& screen = ScreenSaver::Instance();
    screen.UseBus(Connect("game"));
    World& world = World::Current();
    const QString inhibit = "Inhibit " + QCoreApplication::applicationName() + " Playing";

    world.onFocusChanged(true);
    ASSERT_TRUE(Hears({inhibit}));
    // The desktop records the call before its reply reaches the game, so being held needs a wait
    // of its own.
    EXPECT_TRUE(WaitForNetwork([&] { return screen.IsHeld(); }, 1));
    world.onFocusChanged(false);
    EXPECT_TRUE(Hears({inhibit, "UnInhibit 1"}));
    EXPECT_FALSE(screen.IsHeld());

    // Leaving before the desktop has answered gives the hold back as soon as it comes.
    world.onFocusChanged(true);
    world.onFocusChanged(false);
    EXPECT_TRUE(Hears({inhibit, "UnInhibit 1", inhibit, "UnInhibit 2"}));
    EXPECT_FALSE(screen.IsHeld());

    // Quitting gives it back too.
    world.onFocusChanged(true);
    ASSERT_TRUE(WaitForNetwork([&] { return screen.IsHeld(); }, 1));
    Restart();
    EXPECT_TRUE(Hears({inhibit, "UnInhibit 1", inhibit, "UnInhibit 2", inhibit, "UnInhibit 3"}));
}

TEST_F(ScreenSaverTest, WithoutABusOrAScreenSaverOnItTheGameSaysSoOnceAndPlaysOn) {
    const QDBusConnection noBus = QDBusConnection::connectToBus("unix:path=/nonexistent/bus", "game");
    // The first connection never opened. The second works, but StartDesktop was not called, so
    // nobody owns the screen saver's name on it.
    for (const QDBusConnection& bus : {noBus, Connect("desktop")}) {
        StartPlayer();
        GoHome();
        QStringList lines;
        const Log::Listener listener([&](Log::Level, const QString& line) {
            if (line.contains("screen")) lines << line;
        });
        ScreenSaver::Instance().UseBus(bus);
        for (const bool active : {true, false, true}) {
            World::Current().onFocusChanged(active);
            // The condition is never true, so this waits the full 0.2 s and gives a failing call
            // time to report back.
            WaitForNetwork([] { return false; }, 0.2f);
        }
        EXPECT_FALSE(ScreenSaver::Instance().IsHeld());
        // Focus comes twice in each round, yet the failure is logged a single time.
        EXPECT_EQ(lines.size(), 1) << lines.join(", ").toStdString();
    }
}

}  // namespace
