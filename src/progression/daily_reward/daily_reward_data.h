#pragma once

#include <QStringList>

#include "player_data/commodities/booster_commodity.h"

/// One day of the login calendar.
class DailyRewardData {
public:
    static constexpr int kDaysInWeek = 7;

    /// From 0.
    int day = 0;
    bool rewarded = false;
    BoosterCommodity reward;
    QString idCue;
    /// Whether a video doubles the reward.
    bool canX2 = false;
    RECORD(day, rewarded, reward, idCue, canX2)

    /// Builds the day's reward, whose worth grows through the week from half of `lastWeekCoin`. A cue day tries to
    /// avoid `idCues`.
    void InitDailyV2(BoosterType type, int dayIndex, qint64 lastWeekCoin, const QStringList& idCues);
    /// Pays the reward, with the VIP bonus, unless it has been paid.
    void OnReward(bool x2);
    /// What a claim of coins, cash or boxes comes to with the VIP bonus.
    qint64 AmountPaid(bool x2) const;
    /// From 1 to 7.
    int DayOfWeek() const { return day % kDaysInWeek + 1; }

private:
    void SetCueRewarDailiID(const QStringList& idCues);
    void PayCue();
};
