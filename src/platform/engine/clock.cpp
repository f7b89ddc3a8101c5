/*
 * Reads the frame time kept for the current world and derives wall-clock, local and file time from
 * it. The system's time is used until SetUtcNow fixes a start, after which the wall clock is that
 * start plus the frame time.
 */
#include "platform/engine/clock.h"

#include "platform/engine/world.h"

namespace {

constexpr qint64 kFileTimeAtUnixEpoch = 116'444'736'000'000'000;
constexpr qint64 kFileTimePerMillisecond = 10'000;

Clock& Current() {
    return World::Local<Clock>();
}

}  // namespace

float Clock::DeltaTime() {
    return Current().deltaTime_;
}
double Clock::Time() {
    return Current().time_;
}
qint64 Clock::FrameCount() {
    return Current().frameCount_;
}
float Clock::FixedStepProgress() {
    // A backlog of 1/240 s is half a step and gives 0.5.
    return std::clamp(float(Current().fixedBacklog_ / kFixedStep), 0.0f, 1.0f);
}

void Clock::SetTimeScale(float scale) {
    Current().timeScale_ = scale;
}

QDateTime Clock::UtcNow() {
    const auto& start = Current().wallClockAtTimeZero_;
    return start ? start->addMSecs(qRound64(Time() * 1000)) : QDateTime::currentDateTimeUtc();
}

QDateTime Clock::Now() {
    return ToLocal(UtcNow());
}

QDateTime Clock::ToLocal(const QDateTime& time) {
    const auto& zone = Current().zone_;
    return zone ? time.toTimeZone(*zone) : time.toLocalTime();
}

qint64 Clock::UnixSeconds() {
    return UtcNow().toSecsSinceEpoch();
}
qint64 Clock::FileTime() {
    return ToFileTime(UtcNow());
}

qint64 Clock::ToFileTime(const QDateTime& time) {
    return time.toMSecsSinceEpoch() * kFileTimePerMillisecond + kFileTimeAtUnixEpoch;
}

QDateTime Clock::FromFileTime(qint64 fileTime) {
    // Only whole milliseconds survive: 15000 units past the Unix epoch come back as 1 ms.
    const qint64 sinceEpoch = fileTime / kFileTimePerMillisecond - kFileTimeAtUnixEpoch / kFileTimePerMillisecond;
    return QDateTime::fromMSecsSinceEpoch(sinceEpoch, Qt::UTC);
}

void Clock::SetUtcNow(const QDateTime& time) {
    // Stores the time at frame time zero: noon set at 10 s is kept as 11:59:50, and at 15 s UtcNow
    // gives 12:00:05.
    Current().wallClockAtTimeZero_ = time.toUTC().addMSecs(-qRound64(Time() * 1000));
}

void Clock::SetTimeZone(const QTimeZone& zone) {
    Current().zone_ = zone;
}
