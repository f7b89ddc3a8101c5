#pragma once

#include "platform/engine/world.h"
#include "platform/standins/service_journal.h"

/// Stands in for a hosted analytics service. Its events and user properties go to "analytics.jsonl".
class Analytics {
public:
    static Analytics& Instance() { return World::Local<Analytics>(); }

    void SetUserId(const QString& id) { journal.Note("user", id); }
    void SetUserProperty(const QString& name, const QString& value) {
        journal.Note("property", name, {{"value", value}});
    }
    void LogEvent(const QString& name, const QMap<QString, QString>& parameters = {}) {
        journal.Note("event", name, parameters);
    }

    ServiceJournal journal{"analytics.jsonl"};
};
