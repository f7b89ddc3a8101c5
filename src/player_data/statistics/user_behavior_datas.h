#pragma once

#include "player_data/commodities/booster_commodity.h"

/// Long-run figures of how the player plays and spends, mirrored into the analytics service. They change nothing in
/// play.
struct UserBehaviorDatas {
    using ResourceData = BoosterCommodity;
    /// A time stamp, otherwise a file time, of something that has not happened.
    static constexpr qint64 kNever = -1;

    qint64 dayInstall = kNever;
    std::vector<float> purchases;
    int totalSession = 0;
    float totalIAPMoney = 0;
    float maxIAPMoneyInOneTransac = 0;
    qint64 lastTimeIAP = kNever;
    float totalGemMoney = 0;
    float totalGemTransaction = 0;
    float maxGemMoneyInOneTransac = 0;
    qint64 lastTimeGem = kNever;
    int countWatchAds = 0;
    int countDayWatchAds = 0;
    qint64 lastTimeWatchAds = kNever;
    int totalItem = 0;
    int totalUpgradeEvent = 0;
    qint64 maxTrophyAchieve = 0;
    std::vector<ResourceData> income;
    std::vector<ResourceData> outcome;
    RECORD(dayInstall, purchases, totalSession, totalIAPMoney, maxIAPMoneyInOneTransac, lastTimeIAP, totalGemMoney,
           totalGemTransaction, maxGemMoneyInOneTransac, lastTimeGem, countWatchAds, countDayWatchAds, lastTimeWatchAds,
           totalItem, totalUpgradeEvent, maxTrophyAchieve, income, outcome)

    static UserBehaviorDatas& Instance();

    void CreateUser();
    void OpenApp();

    /// Whole days since then; 0 for never.
    int CountDayInstall() const;
    int CountDayBuyIAP() const;
    int CountDayUseGem() const;
    int CountDayWatchAds() const;
    bool IsDayThree() const;
    bool IsDaySeven() const;
    bool IsLowPlayer() const;
    bool IsPurchaseUser() const { return !purchases.empty(); }

    void WatchAds();
    /// A purchase for real money, at this price.
    void Purchase(float money);
    /// Cash was spent.
    void UseGem(qint64 amount);
    void CollectNewItem();
    void UpgradeItem();

    void StartGame(int totalMatch) const;
    void EndGame(int totalMatch, float winRate) const;
    void LogFacebook(bool isLogin) const;
    /// Reports the shots of the player's very first match.
    void OnPlayerHitted(int shotIndex, bool isSuccess) const;

    void SourceInCome(BoosterType type, qint64 value);
    void SourceOutCome(BoosterType type, qint64 value);
    qint64 TotalInCome(BoosterType type) const;
    qint64 TotalOutCome(BoosterType type) const;
};
