#pragma once

#include "progression/achievements/achievement_configs.h"
#include "progression/missions/mission_id.h"
#include "progression/missions/mission_list.h"

/// The player's progress on one achievement's ladder. Unlike a daily mission, it counts on while a reward waits.
class AchievementData : public MissionData {
public:
    using MissionData::MissionData;

    void DoStep(qint64 amount) override;
    bool CompleteMission() override;
    /// Brings the record in line with a table whose steps have changed since it was saved.
    void ValidateProgress();

    Sprite GetIcon() const override;
    BoosterCommodity GetReward() const { return booster; }
    bool IsRewardBorder() const;
    const AchievementConfig* Config() const override;

private:
    void PayStep(const AchievementConfig& config) const;
    void MoveToStep(const AchievementConfig& config, int stepIndex);
};

/// The saved record of all achievements.
class AchievementDatas : public MissionList<AchievementData, AchievementConfig> {
public:
    RECORD(missions)

    static AchievementDatas& Instance();

    /// Repairs the saved records and adds those that the table has gained.
    void OpenGame();
    /// Counts an action. Null when no achievement has the id.
    AchievementData* DoStep(int id, qint64 step);
    /// Sets the count, as when a streak ends. A reward already earned stays claimable.
    AchievementData* ResetStep(int id, qint64 step);

    /// The achievements that the dialog lists.
    RecordList<AchievementData> GetMissons() const;
    /// Those that still have steps left.
    RecordList<AchievementData> GetMissonsCompleted() const;
    /// The steps rewarded so far.
    int GetCountMissionCompleteds() const;

protected:
    const AchievementConfig* FindConfig(int id) const override;
};
