/*
 * Keeps the list of owned avatar borders in the player's save and rebuilds it when it is empty or
 * its version differs.
 */
#include "shop/cosmetics/user_border_data.h"

#include "player_data/record/user_datas.h"
#include "player_data/save/game_data_manager.h"
#include "progression/achievements/achievement_datas.h"
#include "shop/cosmetics/border_configs.h"

UserBorderData& UserBorderData::Instance() {
    return *UserDatas::Instance().borderData;
}

void UserBorderData::OpenGame() {
    if (verBorder == VERSION_BORDER && !idBorders.empty()) return;
    // Set before the first AddBorder, which saves, so that the saves made during the rebuild carry
    // the new version.
    verBorder = VERSION_BORDER;
    // After this only the plain border and those earned through achievements come back, so raising
    // VERSION_BORDER drops the others.
    idBorders.clear();
    AddBorder(BorderConfigs::kPlainBorder);
    for (const auto& achievement : AchievementDatas::Instance().missions) {
        const AchievementConfig* config = AchievementConfigs::Instance().GetMission(achievement->id);
        if (!config) continue;
        // With five steps and index 2, an unfinished achievement gives 2; a complete one gives 5,
        // whatever its index.
        const int stepsPaid = achievement->IsAllComplete() ? int(config->steps.size()) : achievement->index;
        for (const int id : config->GetBorderReceived(stepsPaid)) AddBorder(id);
    }
}

void UserBorderData::AddBorder(int id) {
    if (!HasBorder(id)) idBorders.push_back(id);
    SaveGame();
}

bool UserBorderData::HasBorder(int id) const {
    return std::ranges::count(idBorders, id) > 0;
}

std::vector<int> UserBorderData::GetAchievemetBordersColected() const {
    std::vector<int> earned = idBorders;
    std::erase_if(earned, [](int id) { return !BorderConfigs::Instance().GetBorder(BorderType::ACHIEVEMENT, id); });
    return earned;
}
