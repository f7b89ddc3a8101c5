#pragma once

#include "platform/engine/world.h"
#include "platform/standins/service_journal.h"

/// Stands in for the service that links ad views to installs. Its events go to "attribution.jsonl".
class Attribution {
public:
    static Attribution& Instance() { return World::Local<Attribution>(); }

    void SendEvent(const QString& name, const QMap<QString, QString>& values = {}) {
        journal.Note("event", name, values);
    }

    ServiceJournal journal{"attribution.jsonl"};
};
