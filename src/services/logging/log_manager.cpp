/*
 * Turns each report into a message for up to two receivers. Matches, purchases, currency flows and
 * ad starts go to the maker's API first, whatever the server's switches say; ServerWants then
 * decides whether the event socket gets a copy. Ad results, load times and session modes go to the
 * socket alone. The maker's API gets enumerations as numbers, while the socket gets the names from
 * the tables here. The only state kept is the id of the latest ad.
 */
#include "services/logging/log_manager.h"

#include <QUuid>
#include <array>

#include "platform/engine/world.h"
#include "services/maker_api/brelin_log_manager.h"
#include "services/socket/log_config.h"
#include "services/socket/net_manager.h"

namespace {

namespace Maker = BrelinsDatas::BrelinLogManager;
using VelNet::LogConfig;

// The event service's names, by the enumerations' numbers.
constexpr std::array kFlowNames{"source", "sink"};
constexpr std::array kDifficultyNames{"normal", "tournament", "other"};
// The order must match PassLevelStatus: FailAfterPassed is 2 and so picks "failafterpassed". A
// value added to the enumeration needs its name at the same position.
constexpr std::array kPassNames{"fail", "pass", "failafterpassed", "repass"};
constexpr std::array kAdTypeNames{"RewardedVideo", "Interstitial"};
constexpr std::array kAdStatusNames{"Open", "Fail", "Success"};

/// A number without a name, as a faulty table could hold, goes out in decimal.
template <size_t size, class Enum>
QString WireName(const std::array<const char*, size>& names, Enum value) {
    // The cast to size_t makes a negative number huge, so one comparison covers both ends. With
    // three names, 1 gives the second name, 5 gives "5" and -1 gives "-1".
    return size_t(value) < size ? QString(names[size_t(value)]) : QString::number(int(value));
}

/// Ties the end of an ad to its start.
struct AdSession {
    QUuid id;

    // There is one slot, so each new id replaces the one before.
    static AdSession& Last() { return World::Local<AdSession>(); }
    QString Text() const { return id.toString(QUuid::WithoutBraces); }
};

// The member pointer says which switch to read, so one function serves all kinds of log. The
// switch is read at each call, and a change applies from the next report on.
bool ServerWants(bool LogConfig::*logSwitch, const QString& logName) {
    const bool wanted = LogConfig::Instance().*logSwitch;
    if (!wanted) Log::Warning("Server Config Turn Off Log " + logName);
    return wanted;
}

template <class Body>
void SendToSocket(Body body) {
    VelNet::NetManager::Instance().Send(VelNet::CSMessage::Of(std::move(body)));
}

}  // namespace

void LogManager::LogLevel(int level, LevelDifficulty difficulty, int duration, PassLevelStatus status,
                          const QString& where) {
    // Stands before the switch test because the server's switch governs the socket copy alone.
    Maker::LogLevel(level, int(difficulty), duration, int(status), where);
    if (!ServerWants(&LogConfig::LogLevel, "Level")) return;
    SendToSocket(VelNet::CSLevelLog{level, WireName(kDifficultyNames, difficulty), duration,
                                    WireName(kPassNames, status), where});
}

void LogManager::LogInApp(const QString& productId, const QString& transactionId, const QString& purchaseToken,
                          const QString& currencyCode, const QString& price, const QString& where, int level) {
    constexpr qint64 kNoPrice = 0;  // The maker's API takes a whole number, which a price is not.
    Maker::LogInApp(productId, transactionId, purchaseToken, currencyCode, kNoPrice, level, where);
    if (!ServerWants(&LogConfig::LogInApp, "In-App")) return;
    SendToSocket(VelNet::CSInAppLog{productId, transactionId, purchaseToken, currencyCode, price, where, level});
}

void LogManager::LogResource(LogFlowType flowType, const QString& itemType, const QString& itemId,
                             const QString& currency, qint64 amount, int level, qint64 valueBefore, qint64 valueAfter,
                             const QMap<QString, QString>& detail) {
    Maker::LogResource(int(flowType), itemType, itemId, currency, amount, itemType);
    if (!ServerWants(&LogConfig::LogResource, "Resource")) return;
    // Only the socket's copy is put in lower case; the currency keeps its spelling in both.
    SendToSocket(VelNet::CSResourceLog{WireName(kFlowNames, flowType), itemType.toLower(), itemId.toLower(), currency,
                                       amount, level, valueBefore, valueAfter, detail});
}

void LogManager::LogAds(AdsType type, const QString& adId, const QString& adSource, const QString& adName,
                        const QString& adWhere, int level) {
    Maker::LogAds(int(type), level, adId, adSource, adName, adWhere);
    if (!ServerWants(&LogConfig::LogAds, "Ads")) return;
    // The new id must be stored before the message is built, as the message reads it from here.
    // UpdateLogAds later sends the same id, which lets the two messages be matched.
    AdSession::Last().id = QUuid::createUuid();
    SendToSocket(VelNet::CSAdLog{AdSession::Last().Text(), WireName(kAdTypeNames, type), adId, adSource, adName,
                                 adWhere, level});
}

void LogManager::UpdateLogAds(AdsStatus status) {
    if (!ServerWants(&LogConfig::LogAds, "Ads")) return;
    SendToSocket(VelNet::CSUpdateAdLog{AdSession::Last().Text(), WireName(kAdStatusNames, status)});
}

void LogManager::LogTimeLoadGame(qint64 timeLoadGame, int level) {
    if (!ServerWants(&LogConfig::LogTimeLoadGame, "Time Load Game")) return;
    SendToSocket(VelNet::CSLoadGameLog{timeLoadGame, level});
}

void LogManager::LogSessionMode(const QString& mode, qint64 startTime, qint64 endTime, int duration,
                                int maxPassedLevel) {
    if (!ServerWants(&LogConfig::LogSessionMode, "Session Mode")) return;
    SendToSocket(VelNet::CSSessionModeLog{mode, startTime, endTime, duration, maxPassedLevel});
}
