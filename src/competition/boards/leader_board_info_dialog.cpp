/*
 * Fills both pages of reward tiers from the configuration each time the dialog's back is shown,
 * reusing the rows that are already there.
 */
#include "competition/boards/leader_board_info_dialog.h"

#include "platform/engine/world.h"

void LeaderBoardInfoRewardItem::ParseData(const LeaderBoardRewardConfig& config) {
    txtRank->SetText(config.GetString());
    for (qsizetype index = 0; index < items.size(); ++index) {
        const bool used = index < std::ssize(config.reward);
        // Slots beyond the tier's gifts are hidden: with two gifts and four slots, the last two
        // go. Gifts beyond the slots are not shown.
        items[index]->SetActive(used);
        if (used) items[index]->ParseBooster(config.reward[index]);
    }
}

void LeaderBoardInfoTab::Init(const LeaderBoardRewardConfigs::Tiers& tiers) {
    using Row = LeaderBoardInfoRewardItem;
    std::vector<Row*> rows = items->Children<Row>();
    while (rows.size() < tiers.size()) rows.push_back(World::Instantiate<Row>(Row::kTemplate, items));
    for (size_t index = 0; index < tiers.size(); ++index) rows[index]->ParseData(tiers[index]);
}

void LeaderBoardInfoDialog::OnShow() {
    tabWorld->Init(LeaderBoardRewardConfigs::Instance().worldConfigs);
    tabLocal->Init(LeaderBoardRewardConfigs::Instance().localConfigs);
}
