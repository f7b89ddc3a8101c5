#include "platform/engine/log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace Log {
namespace {

std::recursive_mutex mutex;
std::vector<const Listener*> listeners;
Level printedLevel = Level::Info;

void Write(Level level, const QString& line) {
    static constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
    const std::scoped_lock lock(mutex);
    if (level >= printedLevel) std::fprintf(stderr, "%s%s\n", kPrefixes[int(level)], qUtf8Printable(line));
    for (const Listener* listener : listeners) listener->Hear(level, line);
}

/// Warnings of Qt's that tell of nothing wrong with the game.
bool IsHarmless(const QString& message) {
    // The main font lacks a script, which another font then draws well enough.
    if (message.contains("OpenType support missing")) return true;
    // An animation that starts and stops between two frames makes Qt's animation timer ask twice for the frame clock
    // to stop; the second request finds it stopped already, and does nothing.
    return message.contains("QUnifiedTimer::stopAnimationDriver: driver is not running");
}

void HandleQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    const bool harmless = type == QtDebugMsg || type == QtInfoMsg || IsHarmless(message);
    Write(harmless ? Level::Info : Level::Error, message);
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
