#pragma once

#include <QMap>
#include <QString>

/// The questions that a remote configuration could answer, with the fixed answers of this release.
class FireBaseManager {
public:
    static FireBaseManager& Instance();

    static bool IsUpdate() { return false; }
    /// When an update is forced, `url` receives its store address.
    static bool IsForceUpdate(QString& /*url*/) { return false; }
    /// Matches from one interstitial to the next.
    static int CountAds() { return 1; }
    /// Seconds from one interstitial to the next.
    static int TimeAds() { return 90; }

    /// Sends nothing; `LogGameAnalytics` is the road to the analytics service.
    static void LogEvent(const QString& /*eventName*/, const QMap<QString, qint64>& /*values*/) {}
};
