/*
 * Looks up achievements and their steps in a table loaded through LoaderUtility. Steps are
 * addressed by an index from zero, and a lookup that finds nothing answers with a fallback: the
 * common icon, kNoBorder, a null pointer or a count of zero.
 */
#include "progression/achievements/achievement_configs.h"

#include "shell/core/loader_utility.h"
#include "shell/utilities/game_utils.h"

Sprite AchievementConfig::GetSprite(int index) const {
    return index >= 0 && index < std::ssize(sprIcons) ? sprIcons[index] : sprIcon;
}

int AchievementConfig::GetBorderWithIndex(int index) const {
    // The list is searched by the index field, not subscripted, because steps that pay no border
    // have no entry in it.
    const AchievementBorderItem* item = GameUtils::FindBy(achievementBorders, &AchievementBorderItem::index, index);
    return item ? item->idBorder : kNoBorder;
}

// With indexCur at 2, steps 0 and 1 are examined; those without a border add nothing, so the
// result can be shorter than indexCur.
std::vector<int> AchievementConfig::GetBorderReceived(int indexCur) const {
    std::vector<int> borders;
    for (int index = 0; index < indexCur; ++index) {
        if (const int border = GetBorderWithIndex(index); border != kNoBorder) borders.push_back(border);
    }
    return borders;
}

const AchievementConfigs& AchievementConfigs::Instance() {
    return LoaderUtility::GetConfig<AchievementConfigs>("Games/Configs/AchievementConfigs");
}

const AchievementConfig* AchievementConfigs::GetMission(int id) const {
    return GameUtils::FindBy(configs, &AchievementConfig::id, id);
}

int AchievementConfigs::GetCountMission(int id) const {
    const AchievementConfig* config = GetMission(id);
    return config ? int(config->steps.size()) : 0;
}

// Adds up steps, not achievements: two achievements with 3 and 5 steps give 8.
int AchievementConfigs::GetCountMissions() const {
    int count = 0;
    for (const AchievementConfig& config : configs) count += int(config.steps.size());
    return count;
}
