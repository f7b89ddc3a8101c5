/*
 * Records each notification together with its channel and numbers it from a counter.
 */
#include "platform/standins/local_notifications.h"

#include "platform/engine/world.h"

LocalNotifications& LocalNotifications::Instance() {
    return World::Local<LocalNotifications>();
}

int LocalNotifications::Schedule(LocalNotification notification, const QString& channelId) {
    // An unknown channel id leaves a channel with empty fields.
    notification.channel = channels_.value(channelId);
    file_.Append(notification);
    return ++lastId_;
}
