/*
 * Passes the game's events, user properties and level-ups on to CFirebaseManager, holding no state
 * of its own. An event with one text parameter is wrapped in a map and goes through the map
 * overload, which writes nothing to the log itself.
 */
#include "services/analytics/log_game_analytics.h"

#include "platform/engine/text.h"
#include "services/analytics/c_firebase_manager.h"

LogGameAnalytics& LogGameAnalytics::Instance() {
    return World::Local<LogGameAnalytics>();
}

void LogGameAnalytics::LogEvent(const QString& name) {
    Log::Info("Log " + name);
    CFirebaseManager::Instance().LogEvent(name);
}

void LogGameAnalytics::LogEvent(const QString& name, const QString& parameterName, const QString& parameterValue) {
    Log::Info(Format("Log {0} param {1} {2}", name, parameterName, parameterValue));
    // The inner braces build a one-entry map: the parameter "mode" with the value "solo" becomes
    // {mode: solo}.
    LogEvent(name, {{parameterName, parameterValue}});
}

void LogGameAnalytics::LogEvent(const QString& nameEvent, const QMap<QString, QString>& values) {
    CFirebaseManager::Instance().LogEvent(nameEvent, values);
}

void LogGameAnalytics::SetUserProperty(const QString& propertyName, const QString& value) {
    Log::Info("set prop " + propertyName);
    CFirebaseManager::Instance().SetUserProperty(propertyName, value);
}

// Reaches Firebase exactly as SetUserProperty does; just the log line differs, as it also shows
// the value.
void LogGameAnalytics::SetUserPropertyAndValue(const QString& propertyName, const QString& propertyValue) {
    Log::Info(Format("Log {0} {1}", propertyName, propertyValue));
    CFirebaseManager::Instance().SetUserProperty(propertyName, propertyValue);
}

void LogGameAnalytics::AnalyticsLevelUp(int level, const QString& character) {
    CFirebaseManager::Instance().AnalyticsLevelUp(level, character);
}
