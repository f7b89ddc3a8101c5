#pragma once

#include "progression/missions/mission_configs.h"

/// Marks a step that pays an avatar border in place of its commodity.
struct AchievementBorderItem {
    int index = 0;
    int idBorder = 0;
    RECORD(index, idBorder)
};

/// One achievement: a ladder of steps, used as the table gives them.
struct AchievementConfig : MissionConfig {
    static constexpr int kNoBorder = -1;

    /// One for each step.
    std::vector<Sprite> sprIcons;
    std::vector<AchievementBorderItem> achievementBorders;
    RECORD(id, type, sprIcon, name, description, steps, packID, sprIcons, achievementBorders)

    Sprite GetSprite(int index) const;
    int GetBorderWithIndex(int index) const;
    /// The borders of the steps before `indexCur`.
    std::vector<int> GetBorderReceived(int indexCur) const;
};

/// The table of achievements.
struct AchievementConfigs {
    std::vector<AchievementConfig> configs;
    RECORD(configs)

    static const AchievementConfigs& Instance();

    const AchievementConfig* GetMission(int id) const;
    /// The steps of one achievement, and of all.
    int GetCountMission(int id) const;
    int GetCountMissions() const;
};
