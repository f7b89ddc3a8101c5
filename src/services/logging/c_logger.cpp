#include "services/logging/c_logger.h"

#include <mutex>

namespace {

// Worker threads cannot ask the world for anything, so these two belong to the process. The console clears its
// pointer as it goes, and nothing of one world reaches the next.
std::mutex consoleLock;
CLogger* attachedConsole = nullptr;

}  // namespace

void CLogger::RegisterCrossThreadLog(QQuickItem* target) {
    CLogger* previous = attachedConsole;  // Only this thread ever writes it.
    Node::Create<CLogger>(target);
    if (!previous) return;
    previous->Update();
    previous->Destroy();
}

void CLogger::I(const QString& line) {
    Queue(&Lines::logsI, line);
}

void CLogger::W(const QString& line) {
    Queue(&Lines::logsW, line);
}

void CLogger::E(const QString& line) {
    Queue(&Lines::logsE, line);
}

CLogger::CLogger() {
    const std::scoped_lock lock(consoleLock);
    attachedConsole = this;
}

CLogger::~CLogger() {
    const std::scoped_lock lock(consoleLock);
    if (attachedConsole == this) attachedConsole = nullptr;
}

void CLogger::Update() {
    const Lines lines = TakeLines();
    std::ranges::for_each(lines.logsI, Log::Info);
    std::ranges::for_each(lines.logsW, Log::Warning);
    std::ranges::for_each(lines.logsE, Log::Error);
}

void CLogger::Queue(QStringList Lines::*list, const QString& line) {
    const std::scoped_lock lock(consoleLock);
    if (attachedConsole && !line.isNull()) (attachedConsole->pending_.*list).append("BrelinLog " + line);
}

CLogger::Lines CLogger::TakeLines() {
    const std::scoped_lock lock(consoleLock);
    return std::exchange(pending_, {});
}
