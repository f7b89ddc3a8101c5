/*
 * Loads the reward tiers, words their ranges and finds the tier of a rank, with one search shared
 * by the world's and the local lists.
 */
#include "competition/boards/leader_board_reward_configs.h"

#include "competition/leaderboard/board_texts.h"
#include "shell/core/loader_utility.h"

namespace {

std::vector<BoosterCommodity> RewardByRank(const LeaderBoardRewardConfigs::Tiers& tiers, int rank) {
    if (tiers.empty()) return {};
    const auto holdsRank = [rank](const auto& tier) { return tier.startRank <= rank && rank <= tier.endRank; };
    // The search stops before the last tier, so a miss lands on it and the result can always be
    // read. With tiers 1 to 1, 2 to 10 and 11 to kOpenEnd, rank 50 gets the third, though its end
    // of -1 would fail the test.
    return std::find_if(tiers.begin(), tiers.end() - 1, holdsRank)->reward;
}

}  // namespace

QString LeaderBoardRewardConfig::GetString() const {
    if (startRank == endRank) return BoardTexts::Get("LEADERBOARD_INFO_RANKING_TYPE1", startRank);
    if (endRank == kOpenEnd) return BoardTexts::Get("LEADERBOARD_INFO_RANKING_TYPE3", startRank);
    return BoardTexts::Get("LEADERBOARD_INFO_RANKING_TYPE2", startRank, endRank);
}

const LeaderBoardRewardConfigs& LeaderBoardRewardConfigs::Instance() {
    return LoaderUtility::GetConfig<LeaderBoardRewardConfigs>("Games/Configs/LeaderBoardConfigs");
}

std::vector<BoosterCommodity> LeaderBoardRewardConfigs::GetWorldRewardByRank(int rank) const {
    return RewardByRank(worldConfigs, rank);
}

std::vector<BoosterCommodity> LeaderBoardRewardConfigs::GetLocalRewardByRank(int rank) const {
    return RewardByRank(localConfigs, rank);
}
