/*
 * Gives game code one set of calls for events, user properties and level-ups. The overloads that
 * take a parameter meet in the one that takes a map.
 */
#pragma once

#include <QMap>
#include <QString>
#include <type_traits>

#include "services/analytics/analytics_names.h"

/// The game's entry to analytics. What is reported before the hosted services are ready is lost.
class LogGameAnalytics {
public:
    static LogGameAnalytics& Instance();

    void LogEvent(const QString& name);
    void LogEvent(const QString& name, const QString& parameterName, const QString& parameterValue);
    void LogEvent(const QString& nameEvent, const QMap<QString, QString>& values);

    // Text is not arithmetic, so it falls to the QString overload above.
    template <class Number>
    requires std::is_arithmetic_v<Number>
    void LogEvent(const QString& name, const QString& parameterName, Number parameterValue) {
        // Floating-point values keep six significant digits here: 1234567.0 is sent as
        // "1.23457e+06".
        LogEvent(name, {{parameterName, QString::number(parameterValue)}});
    }

    void SetUserProperty(const QString& propertyName, const QString& value);
    void SetUserPropertyAndValue(const QString& propertyName, const QString& propertyValue);
    void AnalyticsLevelUp(int level, const QString& character);
};
