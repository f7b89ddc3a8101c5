#pragma once

#include <QString>

/// The four logs of the maker's API. Each is dropped until the installation has a user id.
namespace BrelinsDatas::BrelinLogManager {

bool IsLogin();

void LogAds(int adsType, int level, const QString& adsId, const QString& adsSource, const QString& adsName,
            const QString& adsWhere);
void LogLevel(int level, int levelDifficulty, int duration, int levelPass, const QString& levelWhere);
void LogResource(int resourceType, const QString& itemType, const QString& itemId, const QString& currency,
                 qint64 amount, const QString& where);
void LogInApp(const QString& inAppId, const QString& transaction, const QString& token, const QString& currencyCode,
              qint64 prize, int level, const QString& where);

}  // namespace BrelinsDatas::BrelinLogManager
