/*
 * Keeps the player's progress on each board and applies the rules for earning and spending it. A
 * record is found by its id, and its own period, checked against the clock, decides whether it
 * counts as running and may still gain value. The changing methods of the list look the record up,
 * alter it and then save all game data; calling `AddValue` or `SubValue` on a record directly
 * saves nothing. Lists handed out hold plain pointers to records that `events` owns.
 */
#include "competition/leaderboard/user_event_datas.h"

#include <bit>

#include "platform/engine/clock.h"
#include "player_data/save/game_data_manager.h"
#include "player_data/save/game_datas.h"

namespace {

template <class Predicate>
UserEventDatas::List EventsWhere(const RecordList<UserEventData>& events, Predicate wanted) {
    UserEventDatas::List found;
    for (const auto& event : events) {
        if (wanted(*event)) found.push_back(event.get());
    }
    return found;
}

}  // namespace

UserEventData::UserEventData(QString id, QString icon, qint64 start, qint64 end, Leaderboard kind)
    : eventid(std::move(id)), valueIcon(std::move(icon)), startDay(start), endDay(end), leaderboard(kind) {}

// Both ends of the period are inclusive. An `endDay` below 1 means that no period is set, and such
// a record never runs.
bool UserEventData::IsEnd() const {
    const qint64 now = Clock::UnixSeconds();
    return endDay >= 1 && startDay <= now && now <= endDay;
}

// Negative once the end has passed.
qint64 UserEventData::TimeRemain() const {
    return std::max<qint64>(endDay, 0) - Clock::UnixSeconds();
}

qint64 UserEventData::AddValue(qint64 valueAdd) {
    qint64 sum = 0;
    // A sum that would overflow is dropped, and `value` stays as it was.
    if (IsEnd() && !qAddOverflow(value, valueAdd, &sum)) value = sum;
    return value;
}

// The check comes before the subtraction: taking 8 from 5 returns -1 and leaves 5. Unlike adding,
// this works outside the period too.
qint64 UserEventData::SubValue(qint64 valueSub) {
    return value < valueSub ? -1 : value -= valueSub;
}

qint64 UserEventData::PointsAfter(int wins) {
    // 4096 is 2 to the 12th, so this is 12. No wins give 1 point, 3 give 8, and 12 or more give
    // 4096. The exponent is exact only while `MAX_POINT` is a power of two.
    constexpr int kMostDoublings = std::countr_zero(quint64(MAX_POINT));
    return qint64(1) << std::clamp(wins, 0, kMostDoublings);
}

UserEventDatas& UserEventDatas::Instance() {
    return *GameDatas::Instance().eventDatas;
}

UserEventData* UserEventDatas::GetEventDataById(const QString& id) const {
    const auto found = std::ranges::find(events, id, &UserEventData::eventid);
    return found == events.end() ? nullptr : found->get();
}

UserEventDatas::List UserEventDatas::GetAllLeaderboardActive() const {
    return EventsWhere(events, [](const UserEventData& event) { return event.IsEnd(); });
}

UserEventDatas::List UserEventDatas::GetLeaderboardByType(Leaderboard l) const {
    return EventsWhere(events, [l](const UserEventData& event) { return event.IsEnd() && event.leaderboard == l; });
}

UserEventDatas::List UserEventDatas::GetAllLeaderboardFinishAndNotReward() const {
    return EventsWhere(events, [](const UserEventData& event) { return !event.IsEnd() && !event.isReward; });
}

UserEventDatas::List UserEventDatas::GetAllLeaderboardFinishAndNotReward(Leaderboard l) const {
    List finished = GetAllLeaderboardFinishAndNotReward();
    std::erase_if(finished, [l](const UserEventData* event) { return event->leaderboard != l; });
    return finished;
}

bool UserEventDatas::StartEvent(const UserEventData& eventData) {
    if (IsHaveEvent(eventData.eventid)) return false;
    // The list keeps its own copy, so later changes to `eventData` don't reach it.
    events.push_back(std::make_shared<UserEventData>(eventData));
    Save();
    return true;
}

UserEventData* UserEventDatas::AddValueEvent(const QString& id, qint64 value) {
    UserEventData* event = GetEventDataById(id);
    if (!event) return nullptr;
    event->AddValue(value);
    Save();
    // A record whose period is over is returned too, with its value unchanged, so a non-null
    // result doesn't prove that anything was added.
    return event;
}

UserEventData* UserEventDatas::SubValueEvent(const QString& id, qint64 value) {
    UserEventData* event = GetEventDataById(id);
    if (!event || event->SubValue(value) < 0) return nullptr;
    Save();
    return event;
}

void UserEventDatas::StartMatch(const QString& id) {
    if (IsHaveEvent(id)) Save();
}

void UserEventDatas::EndMatch(const QString& id, bool isWin) {
    UserEventData* event = GetEventDataById(id);
    if (!event) return;
    if (isWin) {
        // Points come from the run before this win, so they must be added before `match` grows:
        // three straight wins from zero give 1, 2 and 4.
        event->AddValue(event->GetNextPoint());
        ++event->match;
    }
    event->lastWin = isWin;
    Save();
}

void UserEventDatas::LoseStreak(const QString& id) {
    UserEventData* event = GetEventDataById(id);
    if (!event) return;
    // The points gathered stay; only the next win is worth 1 again.
    event->match = 0;
    Save();
}

void UserEventDatas::Rewards(const QString& id) {
    UserEventData* event = GetEventDataById(id);
    if (!event) return;
    event->isReward = true;
    Save();
}

void UserEventDatas::Save() {
    GameDataManager::Instance().SaveData();
}
