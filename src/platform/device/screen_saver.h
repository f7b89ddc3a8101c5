#pragma once

#include <QObject>
#include <memory>
#include <optional>

class QDBusConnection;
class QDBusMessage;
class QDBusPendingCall;

/// Keeps the screen from dimming or sleeping while the game's window is active, by asking the desktop's screen saver
/// on the session bus to hold off. Leaving the window or quitting gives the screen back to the desktop. Where there
/// is no session bus or no screen saver on it, the screen follows the desktop's own settings.
class ScreenSaver : public QObject {
public:
    ScreenSaver();
    ~ScreenSaver() override;

    static ScreenSaver& Instance();

    /// From now on the screen stays awake whenever the window is active.
    void KeepAwake();
    /// Asks on this bus instead of the session's. A world without a window asks nothing until it is given one.
    void UseBus(const QDBusConnection& bus);
    /// Whether the desktop holds the screen awake for the game now.
    bool IsHeld() const { return cookie_.has_value(); }

private:
    void Follow(bool active);
    void Settle();
    bool HasBus();
    void Inhibit();
    void OnInhibited(const QDBusPendingCall& answer);
    void Release();
    void ReleaseBeforeQuitting();
    /// The call that gives the hold back; the game holds none once it is made.
    QDBusMessage GiveBack();

    std::unique_ptr<QDBusConnection> bus_;
    std::optional<uint> cookie_;
    bool keepingAwake_ = false;
    bool active_ = false;
    bool asking_ = false;
    /// Set once the desktop has turned the game down; it is not asked again.
    bool refused_ = false;
    bool toldNoBus_ = false;
};
