#pragma once

#include "platform/engine/callback.h"
#include "shop/video_bonus/video_bonus_v2_configs.h"

/// RESET is reported once, by the query that finds the day over.
enum class VideoBonusState { READY, WAIT_NEXT, COMPLETED, RESET };

/// The player's climb up the daily ladder of video rewards, which restarts with each local day.
struct VideoBonusData {
    static constexpr float TIME_WAIT_RESET = 86400;

    struct Status {
        VideoBonusState state = VideoBonusState::READY;
        double secondsToReset = 0;
        /// Until the current step can be watched; 0 unless the state is WAIT_NEXT.
        double secondsToNext = 0;
    };

    /// The step to watch next; the number of steps when all are collected.
    int currentIndex = 0;
    VideoBonusState state = VideoBonusState::READY;
    /// File times: of the last collect, and of the local midnight that began the ladder's day.
    qint64 timeNext = 0;
    qint64 timeReset = 0;
    /// The day's steps, fixed at their first use so that an update cannot change a ladder under way.
    std::vector<VideoBonusRewardData> rewards;
    RECORD(currentIndex, state, timeNext, timeReset, rewards)

    /// Runs whenever `state` changes.
    Callback<> callbackUpdateState;

    static VideoBonusData& Instance();

    void CreateNewData();
    void OpenGame() { RestartIfDue(); }

    /// Brings the state up to the clock. It saves only what changes, so it may be asked every frame.
    Status GetVideoBonusState();
    /// Both as of the last query.
    VideoBonusState GetCurrentStateUnSafe() const { return state; }
    bool IsCompleted() const { return state == VideoBonusState::COMPLETED; }

    const std::vector<VideoBonusRewardData>& GetRewards();
    /// What a step pays; empty past the last.
    std::vector<BoosterCommodity> GetRewardByIndex(int index);
    std::vector<BoosterCommodity> GetCurrentReward() { return GetRewardByIndex(currentIndex); }
    /// Moves on to the next step. Paying the present one is the caller's job.
    void CollectReward();

private:
    bool RestartIfDue();
    bool HasStep(int index);
    double SecondsToNextStep();
    double SecondsIntoLadderDay() const;
    void ChangeState(VideoBonusState next);
};
