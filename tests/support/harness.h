#pragma once

#include <QDateTime>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/engine/world.h"

/// What a test may choose about the player it starts with.
struct TestPlayer {
    qint64 coins = 10000;
    qint64 cash = 10;
    int level = 1;
    qint64 exp = 0;
};

/// Runs the real game by hand, with no window, in a data folder of its own, and plays it with pointer events.
/// The tests and the workbench share it.
class Harness {
public:
    static constexpr float kFrame = 1.0f / 60;

    /// The wall clock starts at noon UTC on Monday, 4 January 2027. No scene is loaded yet.
    explicit Harness(WorldOptions options = {});
    virtual ~Harness();

    /// Quits and starts again on the same data folder and wall clock, with `options` as they now are.
    void Restart();
    /// Ends the run as a crash would, writing nothing more, and starts again from the files it left.
    void Kill();
    /// Loads a scene that holds only a backdrop and a place for dialogs.
    void LoadEmptyScene();

    /// Loads and opens the saved game as start-up does, with no scene: in a new data folder that is a first run.
    void LoadGame();
    /// A first run, brought to a player who has finished the tutorial: `StartPlayer({.coins = 500, .level = 7})`.
    void StartPlayer(const TestPlayer& player = {});
    /// Restarts on the present save, or a first run's, with a JSON merge patch laid over it.
    void StartFromSave(const QByteArray& patch);
    /// The saved game's text, as the preference store holds it.
    static QByteArray SavedText();

    /// Loads the home scene for the loaded player, and closes the pop-up that greets them.
    void GoHome();

    void Step(int frames = 1);
    void Wait(float seconds);
    /// Steps until `condition` holds; false when it still does not after `seconds` of game time.
    bool WaitUntil(const std::function<bool()>& condition, float seconds = 10);
    /// The same in real time, for what comes over a socket.
    bool WaitForNetwork(const std::function<bool()>& condition, float seconds = 10);
    /// Moves the wall clock without running any frames.
    void SkipTime(qint64 seconds);

    /// The topmost active item of class T, and with this `objectName` if one is given; null when there is none.
    template <class T = QQuickItem>
    T* Find(const QString& name = {}) const {
        const std::vector<T*> all = FindAll<T>(World::Current().Canvas());
        const auto found = std::find_if(all.rbegin(), all.rend(), [&name](const T* item) {
            return item->isVisible() && (name.isEmpty() || item->objectName() == name);
        });
        return found == all.rend() ? nullptr : *found;
    }
    /// Whether an active label holds `text`.
    bool Shows(const QString& text) const;
    /// The texts of the active labels under `root` that show any.
    static QStringList TextsShown(QQuickItem* root);
    /// The pixel size that the topmost active label of this term is drawn at, once shrunk to fit its box; 0 when none
    /// shows.
    int DrawnFontSize(const QString& term) const;
    int CountNodes() const;

    // Real pointer events at screen points, each followed by a frame. Whatever is on top there gets them.
    void Press(QVector2D point);
    void MoveTo(QVector2D point);
    void Release();
    void Tap(QVector2D point);
    /// The mouse leaves the window, as a finger leaves a touch screen: nothing stays hovered.
    void LeaveWindow();
    /// At the item's centre; an error when there is no such item.
    void Tap(const QQuickItem* item);
    void Tap(const QString& name);
    /// Taps each in turn, leaving time before and after for a screen to open.
    void TapEach(const QStringList& names);
    void Drag(QVector2D from, QVector2D to, int frames = 10);
    void Wheel(QVector2D point, int notches);
    void Type(const QString& text);
    void PressKey(Qt::Key key);
    static QVector2D CentreOf(const QQuickItem* item);

    /// The error lines and QML warnings logged since the last call.
    QStringList TakeErrors();
    /// How often a sound has been started.
    int TimesPlayed(const QString& clip) const;

    WorldOptions options;
    /// Runs in every world that starts after it is set, such as those of `Restart`.
    std::function<void()> onWorldStarted;
    /// Sends touches in place of mouse events.
    bool useTouch = false;

private:
    void Begin(const QDateTime& now, const QTimeZone& zone);
    void SendPointer(QEvent::Type type, QVector2D point);

    QTemporaryDir dataDir_;
    std::mutex errorsMutex_;
    QStringList errors_;
    Log::Listener errorListener_;
    QVector2D pointer_;
    std::unique_ptr<World> world_;
};
