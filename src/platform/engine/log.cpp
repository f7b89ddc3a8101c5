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

void HandleQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Qt warns each time the main font lacks a script, and then draws it well enough with another.
    const bool harmless = type == QtDebugMsg || type == QtInfoMsg || message.contains("OpenType support missing");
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
