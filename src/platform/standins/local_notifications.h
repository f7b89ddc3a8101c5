/*
 * Keeps scheduled notifications as lines of a file, and channels in memory. A channel has to be
 * registered before a notification names it, because `Schedule` copies it into the record at that
 * moment.
 */
#pragma once

#include <QColor>

#include "platform/standins/json_lines_file.h"

struct NotificationChannel {
    QString id;
    QString name;
    QString description;
    int importance = 0;
    RECORD(id, name, description, importance)
};

struct LocalNotification {
    QString title;
    QString text;
    qint64 fireTime = 0;  ///< Unix seconds.
    QColor color;
    QString smallIcon;
    QString largeIcon;
    NotificationChannel channel = {};
    RECORD(title, text, fireTime, color, smallIcon, largeIcon, channel)
};

/// Stands in for the system's scheduler of notifications. The waiting ones are listed in "reminders.jsonl".
class LocalNotifications {
public:
    static LocalNotifications& Instance();

    // Registering an id again replaces the channel; records already written keep the earlier one.
    void RegisterChannel(const NotificationChannel& channel) { channels_[channel.id] = channel; }
    bool HasChannel(const QString& id) const { return channels_.contains(id); }

    /// Returns the notification's id.
    int Schedule(LocalNotification notification, const QString& channelId);
    // The channels and the id counter stay as they are.
    void CancelAll() { file_.Clear(); }
    // Read from the file at each call. `fireTime` is not looked at, so entries whose time has
    // passed are included.
    std::vector<LocalNotification> Scheduled() const { return file_.ReadAll<LocalNotification>(); }

private:
    JsonLinesFile file_{"reminders.jsonl"};
    QMap<QString, NotificationChannel> channels_;
    // Not stored, so the ids of each new object start at 1 again.
    int lastId_ = 0;
};
