#pragma once

#include <QSet>

#include "platform/engine/resources.h"
#include "player_data/commodities/booster_commodity.h"
#include "progression/missions/mission_type.h"

/// The packs that daily missions are drawn from. Saves and tables hold these numbers.
enum class MissionPackRatio {
    NONE = -1,
    BEGINER_MISSION = 1,
    FARMCOIN_MISSION = 2,
    MINIGAME_MISSION = 3,
    OPENBOX_MISSION = 4,
    HARDCORE_MISSION = 5,
    PRIMARY_MISSION = 100,
    BONUS_MISSION = 101,
    CORE_MISSION = 102,
};

/// One target of a mission and its reward.
struct MissionStep {
    qint64 step = 0;
    BoosterCommodity booster;
    /// A daily mission's target is this many of its kind's unit, kept within the two clamps.
    float USER_LEVEL_PROGRESS = -1;
    float MIN_STEP_CLAMP = 0;
    float MAXSTEP_CLAMP = 0;
    RECORD(step, booster, USER_LEVEL_PROGRESS, MIN_STEP_CLAMP, MAXSTEP_CLAMP)

    void RedefiningStep(qint64 unit);
    void RedefiningReward(qint64 worth);
};

/// One mission as the table describes it.
struct MissionConfig {
    /// A `MissionID`.
    int id = 0;
    MissionType type = MissionType::NONE;
    Sprite sprIcon;
    QString name;
    QString description;
    std::vector<MissionStep> steps;
    MissionPackRatio packID = MissionPackRatio::NONE;
    RECORD(id, type, sprIcon, name, description, steps, packID)

    bool HasStep(int index) const { return index >= 0 && index < std::ssize(steps); }
    /// -1 outside the list.
    qint64 GetStep(int index) const;
    /// Of type `NONE` outside the list.
    BoosterCommodity GetReward(int index) const;

    /// Scale the targets and the rewards to the player's level and daily income.
    void RedefindingStep();
    void RedefindingReward();
};

/// Missions of one flavour, of which a day takes at most one.
struct MissionDataPack {
    using MissionPackRatio = ::MissionPackRatio;

    std::vector<MissionConfig> curConfigMission;
    MissionPackRatio packID = MissionPackRatio::NONE;
    /// The rank as of the last draw; the highest are drawn.
    float curRatio = 0;
    float startRatio = 0;
    RECORD(curConfigMission, packID, startRatio)

    /// Sets `curRatio`; the packs about boxes and coins rise with what the player holds.
    void Rank();
    bool HasMissionBeyond(const QSet<int>& takenIds) const;
    /// A random row whose id is not taken, scaled to the player. The table keeps the scaled values for the run.
    const MissionConfig* RandomMission(const QSet<int>& takenIds);
};

/// The missions of a band of player levels.
struct MissionLevelConfig {
    int minLevel = 0;
    std::vector<MissionDataPack> configData;
    int MAX_MISSION_IN_DAY = 0;
    /// The kinds of day gift; their amounts are not used.
    std::vector<BoosterCommodity> listGift;
    RECORD(minLevel, configData, MAX_MISSION_IN_DAY, listGift)

    /// Draws a gift for finishing the day, scaled to the player.
    BoosterCommodity GetDailyGift() const;
};

/// The table of daily missions, and the draw of a day's set from it.
struct MissionConfigs {
    /// In rising order of `minLevel`.
    std::vector<MissionLevelConfig> allConfig;
    /// The gift of the last draw.
    BoosterCommodity dayGift;
    RECORD(allConfig)

    static MissionConfigs& Instance();

    /// The band of a level; null only when the table is empty.
    MissionLevelConfig* GetCurrentConfig(int level);
    const MissionConfig* GetMission(int id, int level);
    int MaxMissionInDay();
    /// One mission from each of the best-ranked packs, with distinct ids. A pack with nothing left to give is skipped.
    std::vector<MissionConfig> GetDailyMission();
};
