#pragma once

#include <QMap>
#include <QString>

// The maker's API receives these numbers as they are.
enum class LogFlowType { Source, Sink };
enum class LevelDifficulty { Normal, Tournament, Other };
enum class PassLevelStatus { Fail, Pass, FailAfterPassed, Repass };
enum class AdsType { RewardedVideo, Interstitial };
enum class AdsStatus { Open, Fail, Success };

/// Reports matches, currency flows, ads and purchases: to the maker's API, and then to the event socket while the
/// server's switch for that kind of log is on.
namespace LogManager {

/// `duration` is in whole seconds.
void LogLevel(int level, LevelDifficulty difficulty, int duration, PassLevelStatus status, const QString& where);
void LogInApp(const QString& productId, const QString& transactionId, const QString& purchaseToken,
              const QString& currencyCode, const QString& price, const QString& where, int level);
/// `itemType` is a `LogSource` or a `LogSink`.
void LogResource(LogFlowType flowType, const QString& itemType, const QString& itemId, const QString& currency,
                 qint64 amount, int level, qint64 valueBefore, qint64 valueAfter,
                 const QMap<QString, QString>& detail = {});
void LogAds(AdsType type, const QString& adId, const QString& adSource, const QString& adName, const QString& adWhere,
            int level);
/// Reports how the ad of the last `LogAds` ended.
void UpdateLogAds(AdsStatus status);
void LogTimeLoadGame(qint64 timeLoadGame, int level);
void LogSessionMode(const QString& mode, qint64 startTime, qint64 endTime, int duration, int maxPassedLevel);

}  // namespace LogManager
