/*
 * Holds off the desktop's screen saver over D-Bus while the window is active. KeepAwake starts it;
 * after that a focus change, a new bus or a granted request each lead to Settle, which compares
 * what is wanted with what is held and sends a request if they differ. The cookie from the desktop
 * is both the sign of a hold and the number that gives it back.
 */
#include "platform/device/screen_saver.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QQuickWindow>

#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace {

constexpr auto kService = "org.freedesktop.ScreenSaver";
constexpr auto kObject = "/org/freedesktop/ScreenSaver";
constexpr auto kInterface = "org.freedesktop.ScreenSaver";
/// How long the desktop may take to answer before the game carries on without the hold.
constexpr int kAnswerMilliseconds = 2000;
/// How long quitting waits for the desktop to take the hold back; a desktop also drops it once the game has gone.
constexpr int kReleaseMilliseconds = 500;

QDBusMessage ScreenSaverCall(const QString& method) {
    return QDBusMessage::createMethodCall(kService, kObject, kInterface, method);
}

}  // namespace

ScreenSaver::ScreenSaver() = default;
ScreenSaver::~ScreenSaver() = default;

ScreenSaver& ScreenSaver::Instance() {
    return World::Local<ScreenSaver>();
}

void ScreenSaver::KeepAwake() {
    if (std::exchange(keepingAwake_, true)) return;
    World& world = World::Current();
    world.onFocusChanged.Add(this, &ScreenSaver::Follow);
    world.onQuit.Add(this, &ScreenSaver::ReleaseBeforeQuitting);
    if (world.Options().steppedByHand) return;
    // Called for its effect: it connects, and logs a missing bus now even if the window is not
    // active.
    HasBus();
    Follow(world.Window()->isActive());
}

void ScreenSaver::UseBus(const QDBusConnection& bus) {
    bus_ = std::make_unique<QDBusConnection>(bus);
    Settle();
}

void ScreenSaver::Follow(bool active) {
    active_ = active;
    Settle();
}

// One request at a time: an answer that comes after the window was left is given back at once.
void ScreenSaver::Settle() {
    if (!keepingAwake_ || asking_) return;
    if (active_ && !cookie_ && !refused_ && HasBus()) Inhibit();
    if (!active_ && cookie_) Release();
}

bool ScreenSaver::HasBus() {
    if (!bus_) {
        // Leaves bus_ empty, so a world stepped by hand talks to no bus but one given to UseBus.
        if (World::Current().Options().steppedByHand) return false;
        bus_ = std::make_unique<QDBusConnection>(QDBusConnection::sessionBus());
    }
    if (bus_->isConnected()) return true;
    if (!std::exchange(toldNoBus_, true)) Log::Info("There is no session bus, so the screen may dim during play");
    return false;
}

void ScreenSaver::Inhibit() {
    QDBusMessage call = ScreenSaverCall("Inhibit");
    call << QCoreApplication::applicationName() << QStringLiteral("Playing");
    asking_ = true;
    auto* watcher = new QDBusPendingCallWatcher(bus_->asyncCall(call, kAnswerMilliseconds), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* answer) {
        answer->deleteLater();
        OnInhibited(*answer);
    });
}

void ScreenSaver::OnInhibited(const QDBusPendingCall& answer) {
    asking_ = false;
    // A timeout, or a reply that does not hold a uint, counts as an error here as well.
    const QDBusPendingReply<uint> reply = answer;
    if (reply.isError()) {
        refused_ = true;
        Log::Info("No screen saver answers on the session bus, so the screen may dim during play: " +
                  reply.error().message());
        return;
    }
    cookie_ = reply.value();
    // Focus may have changed while asking_ held Settle back, so the state is compared again.
    Settle();
}

void ScreenSaver::Release() {
    bus_->asyncCall(GiveBack(), kAnswerMilliseconds);
}

void ScreenSaver::ReleaseBeforeQuitting() {
    // Blocks, unlike Release, so that the message is sent before quitting goes on.
    if (cookie_) bus_->call(GiveBack(), QDBus::Block, kReleaseMilliseconds);
}

QDBusMessage ScreenSaver::GiveBack() {
    QDBusMessage call = ScreenSaverCall("UnInhibit");
    // The cookie must be set, as it is on both paths that lead here. Clearing it at once lets a
    // quick return to the window ask anew.
    call << *std::exchange(cookie_, std::nullopt);
    return call;
}
