/*
 * Runs a whole game world inside a test, with time moved by hand and input sent as window events.
 * Step advances the frames, and the waits, taps and drags are built on it, so game time passes
 * only through these calls, while SkipTime moves the clock without running a frame. Restart and
 * Kill replace the world on the same data folder and carry the clock over. Error lines are
 * gathered from the log until TakeErrors hands them out.
 */
#include "support/harness.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTest>
#include <QThread>
#include <ranges>

#include "platform/audio/audio_output.h"
#include "platform/engine/clock.h"
#include "platform/engine/screen.h"
#include "platform/ui/label.h"

namespace {

QWindow* GameWindow() {
    return World::Current().Window();
}

void Send(QInputEvent&& event) {
    // Events are stamped in milliseconds of the game's clock, so the gaps between them follow game
    // time and not the speed of the test. The extra 1 keeps the stamp from being zero at the
    // start.
    event.setTimestamp(quint64(Clock::Time() * 1000) + 1);
    QCoreApplication::sendEvent(GameWindow(), &event);
}

void SendTouch(QEvent::Type type, QPointF position) {
    // Made once and shared, so that a press, its moves and its release come from one device.
    static QPointingDevice* const screen = QTest::createTouchDevice();
    // The sequence sends its touch event when it goes out of scope at the end of the function.
    auto touch = QTest::touchEvent(GameWindow(), screen);
    if (type == QEvent::MouseButtonPress)
        touch.press(0, position.toPoint());
    else if (type == QEvent::MouseMove)
        touch.move(0, position.toPoint());
    else
        touch.release(0, position.toPoint());
}

}  // namespace

Harness::Harness(WorldOptions initialOptions)
    : options(std::move(initialOptions)), errorListener_([this](Log::Level level, const QString& line) {
          // The lock lets lines be logged from other threads while the test takes the errors.
          const std::scoped_lock lock(errorsMutex_);
          if (level == Log::Level::Error) errors_ << line;
      }) {
    options.steppedByHand = true;
    // The folder chosen here stays in the options, so the worlds that Restart and Kill begin find
    // the same files.
    if (options.dataDir.isEmpty()) options.dataDir = dataDir_.path();
    Begin(QDateTime({2027, 1, 4}, {12, 0}, Qt::UTC), QTimeZone::utc());
}

Harness::~Harness() = default;

void Harness::Restart() {
    const QDateTime now = Clock::Now();
    // The old world must be gone before the next is built; assigning the new one directly would
    // have both alive at once, on the same folder.
    world_.reset();
    Begin(now, now.timeZone());
}

void Harness::Kill() {
    // A killed game gets no chance to save. The files are therefore copied before the world
    // closes, and whatever closing it writes is undone: new files are removed and the old contents
    // put back.
    QHash<QString, QByteArray> files;
    QDir folder(options.dataDir);
    for (const QString& name : folder.entryList(QDir::Files)) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly)) files.insert(name, file.readAll());
    }
    const QDateTime now = Clock::Now();
    world_.reset();
    for (const QString& name : folder.entryList(QDir::Files)) {
        if (!files.contains(name)) folder.remove(name);
    }
    for (auto file = files.cbegin(); file != files.cend(); ++file) {
        QFile out(folder.filePath(file.key()));
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)) out.write(file.value());
    }
    Begin(now, now.timeZone());
}

void Harness::LoadEmptyScene() {
    world_->LoadScene("EmptyScene");
    Step();
}

void Harness::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) world_->Step(kFrame);
}

void Harness::Wait(float seconds) {
    Step(qRound(seconds / kFrame));
}

bool Harness::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // Tests the condition before each frame, so one that already holds costs no time. It runs once
    // more at the end and must bear being called repeatedly.
    for (int left = qRound(seconds / kFrame); left > 0 && !condition(); --left) Step();
    return condition();
}

bool Harness::WaitForNetwork(const std::function<bool()>& condition, float seconds) {
    // The limit is in real time, as replies arrive at their own pace. The short sleep leaves time
    // for them between frames.
    for (const QDeadlineTimer deadline(qRound(seconds * 1000)); !deadline.hasExpired() && !condition();) {
        QThread::msleep(1);
        Step();
    }
    return condition();
}

void Harness::SkipTime(qint64 seconds) {
    // A negative number moves the clock back.
    Clock::SetUtcNow(Clock::UtcNow().addSecs(seconds));
}

bool Harness::Shows(const QString& text) const {
    return std::ranges::any_of(FindAll<Label>(world_->Canvas()), [&text](const Label* label) {
        return label->IsActive() && label->Text().contains(text);
    });
}

QStringList Harness::TextsShown(QQuickItem* root) {
    QStringList texts;
    for (const Label* label : FindAll<Label>(root)) {
        if (label->IsActive() && !label->Text().isEmpty()) texts << label->Text();
    }
    return texts;
}

int Harness::DrawnFontSize(const QString& term) const {
    const std::vector<Label*> labels = FindAll<Label>(world_->Canvas());
    // Goes from the last label to the first, so of several with the same term the one later in the
    // tree is measured. The result is 0 when none of them shows a line.
    for (const Label* label : labels | std::views::reverse) {
        if (!label->IsActive() || label->Term() != term) continue;
        for (const QQuickItem* line : label->childItems()) {
            if (line->isVisible()) return line->property("fontInfo").value<QJSValue>().property("pixelSize").toInt();
        }
    }
    return 0;
}

int Harness::CountNodes() const {
    return int(FindAll<QQuickItem>(world_->Canvas()).size());
}

void Harness::Press(QVector2D point) {
    SendPointer(QEvent::MouseButtonPress, point);
}
void Harness::MoveTo(QVector2D point) {
    SendPointer(QEvent::MouseMove, point);
}
void Harness::Release() {
    // Lets go where the pointer was last pressed or moved to.
    SendPointer(QEvent::MouseButtonRelease, pointer_);
}

void Harness::Tap(QVector2D point) {
    Press(point);
    Release();
}

void Harness::LeaveWindow() {
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(GameWindow(), &leave);
}

void Harness::Tap(const QQuickItem* item) {
    if (item)
        Tap(CentreOf(item));
    else
        Log::Error("There is nothing to tap");
}

void Harness::Tap(const QString& name) {
    if (const QQuickItem* item = Find(name))
        Tap(item);
    else
        Log::Error("There is nothing to tap named " + name);
}

void Harness::TapEach(const QStringList& names) {
    constexpr float kOpeningSeconds = 0.6f;
    // Waits before the first tap as well, since the screen it belongs to may still be opening.
    Wait(kOpeningSeconds);
    for (const QString& name : names) {
        Tap(name);
        Wait(kOpeningSeconds);
    }
}

void Harness::Drag(QVector2D from, QVector2D to, int frames) {
    Press(from);
    // Moves in equal parts and ends exactly on the target: from 0 to 100 in 4 frames it visits 25,
    // 50, 75 and 100. The press and the release take a frame each on top.
    for (int frame = 1; frame <= frames; ++frame) MoveTo(from + (to - from) * float(frame) / float(frames));
    Release();
}

void Harness::Wheel(QVector2D point, int notches) {
    const QPointF position = Screen::ToWindow(point);
    Send(QWheelEvent(position, position, {}, {0, notches * QWheelEvent::DefaultDeltasPerStep}, {}, {},
                     Qt::NoScrollPhase, false));
    Step();
}

void Harness::Type(const QString& text) {
    // The characters arrive within one frame, as key presses without releases.
    for (const QChar character : text) Send(QKeyEvent(QEvent::KeyPress, Qt::Key_unknown, {}, character));
    Step();
}

void Harness::PressKey(Qt::Key key) {
    Send(QKeyEvent(QEvent::KeyPress, key, {}));
    Send(QKeyEvent(QEvent::KeyRelease, key, {}));
    Step();
}

QVector2D Harness::CentreOf(const QQuickItem* item) {
    // Converts from window to game coordinates, the reverse of what sending a pointer event does.
    return Screen::FromWindow(item->mapToScene(item->boundingRect().center()));
}

QStringList Harness::TakeErrors() {
    const std::scoped_lock lock(errorsMutex_);
    // Hands the errors over and empties the list, so none is reported twice.
    return std::exchange(errors_, {});
}

int Harness::TimesPlayed(const QString& clip) const {
    return static_cast<SilentOutput&>(AudioOutput::Instance()).timesPlayed.value(clip);
}

void Harness::Begin(const QDateTime& now, const QTimeZone& zone) {
    world_ = std::make_unique<World>(options);
    // The clock is set once the world exists and before the hook runs, so the hook already sees
    // the right time.
    Clock::SetUtcNow(now);
    Clock::SetTimeZone(zone);
    if (onWorldStarted) onWorldStarted();
}

void Harness::SendPointer(QEvent::Type type, QVector2D point) {
    pointer_ = point;
    const QPointF position = Screen::ToWindow(point);
    // Qt expects no changed button on a move and no held button on a release.
    const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButton held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    if (useTouch)
        SendTouch(type, position);
    else
        Send(QMouseEvent(type, position, position, position, changed, held, {}));
    // One frame after each event lets the game take it in before the next arrives.
    Step();
}
