#pragma once

#include "shell/core/mono_singleton.h"

/// Chooses the one pop-up, if any, that greets the player on the home screen.
class GameAnalyticsManager : public MonoSingleton<GameAnalyticsManager> {
public:
    void AnalyticsHomeScene();

    // The candidates, in their order. Each answers whether it opened something, or asked a server for it.
    bool ShowLevelUp();
    bool ShowChampionResult();
    bool ShowResultLeaderboard();
    bool ShowRating();
    bool ShowDailyReward();
    bool ShowLuckySpin();
    bool ShowBonusPackage();
    bool ShowVideoBonusReward();
    bool ShowBrelinAds();
    /// Not part of the sequence.
    bool ShowDeal();

private:
    void ShowFirstPopUp();
};
