/*
 * Keeps listeners by event id and passes changes of the saved records on to them. A change goes to
 * UserEventDatas first, and the listeners run only when that returns a record, so they read the
 * new value through the pointer they receive.
 */
#include "competition/leaderboard/event_manager.h"

#include "competition/leaderboard/user_event_datas.h"

void EventManager::AddCallbackEvent(const QString& id, Callback<std::any> callback) {
    eventCallbacks_[id].Add(callback);
    // The pointer has to go in as a plain UserEventData*, because std::any_cast matches the exact
    // type: a const pointer would fail the listener's cast.
    if (UserEventData* record = UserEventDatas::Instance().GetEventDataById(id)) callback(record);
}

void EventManager::RemoveCallbackEvent(const QString& id, const QObject* owner) {
    // Looked up with find, since indexing the map would add an empty entry for an unknown id.
    if (const auto listeners = eventCallbacks_.find(id); listeners != eventCallbacks_.end())
        listeners->second.Remove(owner);
}

void EventManager::ChangeEventCallback(const QString& id, const std::any& dt) {
    if (const auto listeners = eventCallbacks_.find(id); listeners != eventCallbacks_.end()) listeners->second(dt);
}

bool EventManager::AddEventValue(const QString& id, qint64 value) {
    UserEventData* record = UserEventDatas::Instance().AddValueEvent(id, value);
    if (record) ChangeEventCallback(id, record);
    return record != nullptr;
}

bool EventManager::SubEventValue(const QString& id, qint64 value) {
    UserEventData* record = UserEventDatas::Instance().SubValueEvent(id, value);
    if (record) ChangeEventCallback(id, record);
    return record != nullptr;
}

bool EventManager::StartEvent(const QString& id, const QString& valueIcon, qint64 startDay, qint64 endDay,
                              Leaderboard l) {
    return UserEventDatas::Instance().StartEvent({id, valueIcon, startDay, endDay, l});
}
