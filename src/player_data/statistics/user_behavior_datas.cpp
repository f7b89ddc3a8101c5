/*
 * Keeps lifetime counts, sums and time stamps of play and spending, and sends them to analytics as
 * user properties. The operations that change the record update it first, then send the new
 * figures, and most of them save the game themselves. `OpenApp` sends the day counts again at
 * launch, since they grow with time and not only with events. The `const` reporting methods change
 * nothing here and leave saving to their callers.
 */
#include "player_data/statistics/user_behavior_datas.h"

#include "platform/engine/clock.h"
#include "player_data/profile/user_profile.h"
#include "player_data/save/game_data_manager.h"
#include "player_data/statistics/counted_event.h"
#include "player_data/statistics/user_statistics.h"
#include "shell/utilities/game_utils.h"

namespace {

using Property = LogPropertyEvent;

/// The days since the install at which a player counts as having stayed three days, one week and two.
constexpr int kThirdDay = 3;
constexpr int kFirstWeek = 7;
constexpr int kSecondWeek = 14;

template <class T>
void SetProperty(const QString& name, const T& value) {
    LogGameAnalytics::Instance().SetUserProperty(name, ToText(value));
}

// These words also become part of an event name in `OnPlayerHitted`, so changing them changes
// which events are reported.
QString TrueOrFalse(bool flag) {
    return flag ? "True" : "False";
}

int WholeDaysSince(qint64 stamp) {
    constexpr double kSecondsInDay = 24 * 60 * 60;
    // The check keeps `kNever` from being taken for a real time stamp. The conversion drops the
    // fraction: 169200 seconds, or 47 hours, divided by 86400 is 1.95 and counts as 1 day.
    return stamp == UserBehaviorDatas::kNever ? 0 : int(GameUtils::TimeSecondRemain(stamp) / kSecondsInDay);
}

void MirrorBalance(BoosterType type, const QString& property) {
    // Holds its own copy of the property name, because the callback is kept for later balance
    // changes.
    const auto mirror = [property](qint64 balance) { SetProperty(property, balance); };
    UserProfile::Instance().AddCallbackBooster(type, {&World::Current(), mirror});
}

// Adds up the entries of one type and skips the rest. Coin 500, cash 20 and coin 200 give 700 for
// coins; a type without entries gives 0.
qint64 LedgerTotal(const std::vector<BoosterCommodity>& ledger, BoosterType type) {
    BoosterCommodity total{type, 0};
    for (const BoosterCommodity& entry : ledger) {
        if (entry.type == type) total.Add(entry.value);
    }
    return total.value;
}

}  // namespace

UserBehaviorDatas& UserBehaviorDatas::Instance() {
    // Dereferenced without a check because the constructor and `ReadText` of `GameDatas` both
    // leave this record set.
    return *GameDatas::Instance().userBehavior;
}

void UserBehaviorDatas::CreateUser() {
    *this = {};
    // The last-use stamps start at the install too, so for someone who has never bought anything
    // `CountDayBuyIAP` counts from the install. Whether a purchase was made is told by
    // `purchases`, not by this stamp. The reset above must come first, or it would wipe the
    // stamps.
    dayInstall = lastTimeGem = lastTimeIAP = lastTimeWatchAds = Clock::FileTime();
}

void UserBehaviorDatas::OpenApp() {
    SetProperty(Property::TotalDayaSinceInstal, CountDayInstall());
    // Incremented before sending, so the figure includes the session that is now starting.
    SetProperty(Property::TotalSessionsStarted, ++totalSession);
    SetProperty(Property::LastTransaction, CountDayBuyIAP());
    SetProperty(Property::LastGemTransaction, CountDayUseGem());
    SetProperty(Property::LastRewardAdsWatch, CountDayWatchAds());
    MirrorBalance(BoosterType::COIN, Property::CurrentGold);
    MirrorBalance(BoosterType::CASH, Property::CurrentGem);
}

int UserBehaviorDatas::CountDayInstall() const {
    return WholeDaysSince(dayInstall);
}

int UserBehaviorDatas::CountDayBuyIAP() const {
    return WholeDaysSince(lastTimeIAP);
}

int UserBehaviorDatas::CountDayUseGem() const {
    return WholeDaysSince(lastTimeGem);
}

int UserBehaviorDatas::CountDayWatchAds() const {
    return WholeDaysSince(lastTimeWatchAds);
}

// The three bands do not overlap: days 3 to 6 belong here, 7 to 13 to `IsDaySeven`, and 14 onwards
// to `IsLowPlayer`. Days 0 to 2 are in none of them.
bool UserBehaviorDatas::IsDayThree() const {
    return CountDayInstall() >= kThirdDay && CountDayInstall() < kFirstWeek;
}

bool UserBehaviorDatas::IsDaySeven() const {
    return CountDayInstall() >= kFirstWeek && !IsLowPlayer();
}

bool UserBehaviorDatas::IsLowPlayer() const {
    return CountDayInstall() >= kSecondWeek;
}

void UserBehaviorDatas::WatchAds() {
    lastTimeWatchAds = Clock::FileTime();
    SetProperty(Property::TotalRewardAdsWatch, ++countWatchAds);
    // Sent as 0 without calculation, since the stamp was set a moment ago. `OpenApp` sends the
    // real count at the next launch.
    SetProperty(Property::LastRewardAdsWatch, 0);
    // The divisor is the number of sessions, so 6 ads over 4 sessions give 1.5. Taking at least 1
    // avoids a division by zero.
    SetProperty(Property::AvgAdsPerDay, float(countWatchAds) / float(std::max(totalSession, 1)));
    LogGameAnalytics::Instance().LogEvent(LogAnalyticsEvent::VIDEO_REWARD);
    SaveGame();
}

void UserBehaviorDatas::Purchase(float money) {
    // Added before the average is taken, so the divisor is at least 1. Purchases of 2 and 4 give a
    // total of 6 and an average of 3.
    purchases.push_back(money);
    totalIAPMoney += money;
    lastTimeIAP = Clock::FileTime();
    SetProperty(Property::TotalIAPSpend, totalIAPMoney);
    SetProperty(Property::AvgPurchasePrice, totalIAPMoney / float(purchases.size()));
    // The maximum is sent only when it rises; a purchase equal to the record changes nothing.
    if (money > maxIAPMoneyInOneTransac) {
        maxIAPMoneyInOneTransac = money;
        SetProperty(Property::MaxPurchasePrice, money);
    }
    SetProperty(Property::TotalTransaction, purchases.size());
    SetProperty(Property::LastTransaction, 0);
    SaveGame();
}

void UserBehaviorDatas::UseGem(qint64 amount) {
    totalGemMoney += float(amount);
    lastTimeGem = Clock::FileTime();
    // The count must rise before the average below divides by it. Spending 30 and then 50 gives a
    // total of 80 over 2 transactions, an average of 40 and a maximum of 50.
    SetProperty(Property::TotalGemTransaction, ++totalGemTransaction);
    SetProperty(Property::TotalGemSpend, totalGemMoney);
    SetProperty(Property::AvgGemPrice, totalGemMoney / totalGemTransaction);
    if (float(amount) > maxGemMoneyInOneTransac) {
        maxGemMoneyInOneTransac = float(amount);
        SetProperty(Property::MaxGemPrice, amount);
    }
    SetProperty(Property::LastGemTransaction, 0);
    SaveGame();
}

void UserBehaviorDatas::CollectNewItem() {
    SetProperty(Property::TotalItemCollected, ++totalItem);
    SaveGame();
}

void UserBehaviorDatas::UpgradeItem() {
    SetProperty(Property::TotalItemUpgradeEvent, ++totalUpgradeEvent);
    SaveGame();
}

// Expects a count that already includes this match, as `UserStatistics::PlayGame` passes it. Match
// 50 still sends a numbered event, match 51 only the plain one.
void UserBehaviorDatas::StartGame(int totalMatch) const {
    SetProperty(Property::TotalMatchesStarted, totalMatch);
    LogCountedEvent(LogAnalyticsEvent::PLAY_GAME, LogAnalyticsEvent::PLAY_GAME_TIMES, totalMatch);
}

// `winRate` is a percentage from 0 to 100 when it comes from `UserStatistics::EndMatchAI`.
void UserBehaviorDatas::EndGame(int totalMatch, float winRate) const {
    LogCountedEvent(LogAnalyticsEvent::COMPLETE_GAME, LogAnalyticsEvent::COMPLETE_GAME_TIMES, totalMatch);
    SetProperty(Property::CurrentPlayerWinRate, winRate);
    SetProperty(Property::TotalMatchesCompleted, totalMatch);
}

void UserBehaviorDatas::LogFacebook(bool isLogin) const {
    SetProperty(Property::CurrentFBConnected, TrueOrFalse(isLogin));
}

void UserBehaviorDatas::OnPlayerHitted(int shotIndex, bool isSuccess) const {
    const QString result = TrueOrFalse(isSuccess);
    Log::Info(Format("SHOTT_TIMES: {0} - {1}", shotIndex, result));
    if (UserStatistics::Instance().TotalGamePlayed() > 0) return;
    LogGameAnalytics& analytics = LogGameAnalytics::Instance();
    // Each shot is reported in two forms: with the result as a parameter, and with the result
    // built into the event's name.
    analytics.LogEvent(Format(LogAnalyticsEvent::FIRSTGAME_SHOT_TIMES, shotIndex), LogParams::SHOT_RESULT, result);
    analytics.LogEvent(Format(LogAnalyticsEvent::FIRSTGAME_SHOT_TIMES_RESULT, shotIndex, result));
}

// Appends one entry per call and merges nothing, so the list grows with every income;
// `TotalInCome` sums it on demand.
void UserBehaviorDatas::SourceInCome(BoosterType type, qint64 value) {
    income.push_back({type, value});
    SaveGame();
}

void UserBehaviorDatas::SourceOutCome(BoosterType type, qint64 value) {
    outcome.push_back({type, value});
    SaveGame();
}

qint64 UserBehaviorDatas::TotalInCome(BoosterType type) const {
    return LedgerTotal(income, type);
}

qint64 UserBehaviorDatas::TotalOutCome(BoosterType type) const {
    return LedgerTotal(outcome, type);
}
