#pragma once

#include "platform/engine/world.h"
#include "platform/standins/service_journal.h"

struct PushMessage {
    QString title;
    QString body;
    QString icon;
    QString from;
    QString link;
    QMap<QString, QString> data;
};

/// Stands in for a push service. What is asked of it goes to "push.jsonl" and succeeds; no message ever arrives.
class PushMessaging {
public:
    static PushMessaging& Instance() { return World::Local<PushMessaging>(); }

    void Subscribe(const QString& topic, const Callback<bool>& done) {
        journal.Note("subscribe", topic);
        done(true);
    }
    void RequestPermission(const Callback<bool>& done) {
        journal.Note("permission", "notifications");
        done(true);
    }

    bool registersTokenAtStart = true;
    Event<PushMessage> onMessage;
    Event<QString> onToken;
    ServiceJournal journal{"push.jsonl"};
};
