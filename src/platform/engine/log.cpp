#include "platform/engine/log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace Log {
namespace {

std::recursive_mutex mutex;
std::vector<const Listener*> listeners;
Level printedLevel = Level::Info;

constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};

/// A line is printed with the name of its level, unless `prefix` names it otherwise.
void Write(Level level, const QString& line, const char* prefix = nullptr) {
    const std::scoped_lock lock(mutex);
    if (level >= printedLevel)
        std::fprintf(stderr, "%s%s\n", prefix ? prefix : kPrefixes[int(level)], qUtf8Printable(line));
    for (const Listener* listener : listeners) listener->Hear(level, line);
}

/// Warnings of Qt's that tell of nothing wrong with the game.
bool IsHarmless(const QString& message) {
    // The main font lacks a script, which another font then draws well enough.
    if (message.contains("OpenType support missing")) return true;
    // The desktop gives no folder for runtime files, and Qt makes one of its own.
    if (message.contains("XDG_RUNTIME_DIR not set")) return true;
    // An animation that starts and stops between two frames makes Qt's animation timer ask twice for the frame clock
    // to stop; the second request finds it stopped already, and does nothing.
    return message.contains("QUnifiedTimer::stopAnimationDriver: driver is not running");
}

void HandleQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg || IsHarmless(message)) return Write(Level::Info, message);
    // Any other warning is a fault of the game's, such as a template that fails, so it is heard as an error; the line
    // still says what Qt called it.
    Write(Level::Error, message, type == QtWarningMsg ? kPrefixes[int(Level::Warning)] : nullptr);
}

}  // namespace

void Info(const QString& line) {
    Write(Level::Info, line);
}
void Warning(const QString& line) {
    Write(Level::Warning, line);
}
void Error(const QString& line) {
    Write(Level::Error, line);
}

Listener::Listener(Function function) : function_(std::move(function)) {
    const std::scoped_lock lock(mutex);
    listeners.push_back(this);
}

Listener::~Listener() {
    const std::scoped_lock lock(mutex);
    std::erase(listeners, this);
}

void Install(Level printed) {
    printedLevel = printed;
    qInstallMessageHandler(HandleQtMessage);
}

}  // namespace Log
