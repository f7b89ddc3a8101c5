#pragma once

#include <any>
#include <map>

#include "competition/leaderboard/leaderboard_types.h"
#include "shell/core/mono_singleton.h"

/// Tells listeners, by id, that the record of a timed event has changed.
///
/// Boards and challenges share the ids, so a listener receives a pointer to a record of either kind and picks its own
/// with `std::any_cast<UserEventData*>(&record)`.
class EventManager : public MonoSingleton<EventManager> {
public:
    /// When a board's record has that id, the listener receives it at once.
    void AddCallbackEvent(const QString& id, Callback<std::any> callback);
    void RemoveCallbackEvent(const QString& id, const QObject* owner);
    void ChangeEventCallback(const QString& id, const std::any& dt);

    bool AddEventValue(const QString& id, qint64 value);
    bool SubEventValue(const QString& id, qint64 value);
    bool StartEvent(const QString& id, const QString& valueIcon, qint64 startDay, qint64 endDay, Leaderboard l);

private:
    std::map<QString, Event<std::any>> eventCallbacks_;
};
