#pragma once

#include "competition/boards/leader_board_reward_configs.h"
#include "player_data/widgets/i_booster.h"

/// One reward tier: its ranks and its gifts.
class LeaderBoardInfoRewardItem : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kTemplate = "GUI/Dialogs/LeaderBoardV2Dialog/RewardTier";

    WIRED(Label, txtRank)
    WIRED_LIST(LevelUpGiftCommon, items)

    void ParseData(const LeaderBoardRewardConfig& config);
};

/// A page of reward tiers.
class LeaderBoardInfoTab : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Lays out the tiers' rows.
    WIRED(Node, items)

    void Init(const LeaderBoardRewardConfigs::Tiers& tiers);
};

/// The back of the leaderboard dialog: the reward tiers of the world's boards and of the local ones.
class LeaderBoardInfoDialog : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(LeaderBoardInfoTab, tabWorld)
    WIRED(LeaderBoardInfoTab, tabLocal)

    void OnShow();
};
