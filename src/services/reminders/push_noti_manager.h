#pragma once

#include <QColor>
#include <QDateTime>

/// Schedules the local reminders that invite the player back for the daily gift.
namespace PushNotiManager {

/// Replaces all reminders with one on each of the next five evenings.
void ScheduleNoty();
void CancelAllNoti();

/// Schedules a notification at a local time of day, `dayDelay` days from today, and returns its id.
int PushNoti(const QString& title, const QString& text, int fireHours, int fireMinutes, const QColor& iconColor,
             const QString& smallIcon, const QString& largeIcon, int dayDelay);
int PushNoti(const QString& title, const QString& text, const QDateTime& fireTime, const QColor& iconColor,
             const QString& smallIcon, const QString& largeIcon);

}  // namespace PushNotiManager
