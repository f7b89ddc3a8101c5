/*
 * Plans the daily gift reminders as local notifications. ScheduleNoty clears what is pending and
 * then calls PushNoti once per day. The overload with hour and minute works out a date and time
 * and passes it to the other one, which makes sure the channel exists, schedules the notification
 * and returns its id.
 */
#include "services/reminders/push_noti_manager.h"

#include "platform/engine/clock.h"
#include "platform/engine/random.h"
#include "platform/engine/text.h"
#include "platform/standins/local_notifications.h"
#include "platform/storage/settings.h"
#include "player_data/language/language_manager.h"

namespace {

constexpr auto kChannelId = "channel_id";
constexpr int kDefaultImportance = 3;

constexpr int kReminderDays = 5;
constexpr int kReminderHour = 19;
constexpr int kLastReminderMinute = 58;

void CheckChannel() {
    LocalNotifications& notifications = LocalNotifications::Instance();
    if (notifications.HasChannel(kChannelId)) return;
    notifications.RegisterChannel({kChannelId, Settings::Text("appName"), "Generic notifications", kDefaultImportance});
}

}  // namespace

void PushNotiManager::ScheduleNoty() {
    // Without this, a second call would add five more reminders to those still pending.
    CancelAllNoti();
    const QString text = LanguageManager::GetString("PUSHNOTIFY_GETDAILYGIFT", LanguageCategory::Feature);
    const QColor violet = QColor::fromRgbF(0.651f, 0.365f, 1.0f);
    // Counting starts at 1, so today gets none: called on the 10th, it sets reminders for the 11th
    // to the 15th, with a minute drawn afresh for each day.
    for (int day = 1; day <= kReminderDays; ++day) {
        const int minute = Random::Main().Range(0, kLastReminderMinute + 1);
        PushNoti(Settings::Text("appName"), text, kReminderHour, minute, violet, "icon_0_sm", "icon_0_lg", day);
    }
}

void PushNotiManager::CancelAllNoti() {
    LocalNotifications::Instance().CancelAll();
}

int PushNotiManager::PushNoti(const QString& title, const QString& text, int fireHours, int fireMinutes,
                              const QColor& iconColor, const QString& smallIcon, const QString& largeIcon,
                              int dayDelay) {
    QDateTime fireTime = Clock::Now().addDays(dayDelay);
    // Keeps the date and replaces the time of day. With dayDelay 0 the result can already be past,
    // and an invalid QTime such as hour 24 becomes midnight.
    fireTime.setTime(QTime(fireHours, fireMinutes));
    return PushNoti(title, text, fireTime, iconColor, smallIcon, largeIcon);
}

int PushNotiManager::PushNoti(const QString& title, const QString& text, const QDateTime& fireTime,
                              const QColor& iconColor, const QString& smallIcon, const QString& largeIcon) {
    CheckChannel();
    const LocalNotification notification{title, text, fireTime.toSecsSinceEpoch(), iconColor, smallIcon, largeIcon};
    const int id = LocalNotifications::Instance().Schedule(notification, kChannelId);
    Log::Info(Format("Pushed noti {0} at time {1}", id, fireTime.toString(Qt::ISODate)));
    return id;
}
