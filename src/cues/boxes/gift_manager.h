#pragma once

#include "cues/collection/cue_data.h"
#include "player_data/commodities/booster_commodity.h"

struct RewardEventData;

/// One reward: a card of the box-opening screen.
struct GiftItemData {
    BoosterType booster = BoosterType::NONE;
    qint64 amount = 0;
    /// The collection's record of the cue, for CUE_CARD and CUE.
    CueData* cueData = nullptr;
};

/// Grants rewards one at a time, and reports their coins and cards to missions and achievements once for each opening.
class GiftManager {
public:
    /// The rewards that one opening shows.
    struct GiftItemPack {
        GiftItemPack() = default;
        GiftItemPack(BoosterType type, std::vector<GiftItemData> items, bool watchVideo = false);
        explicit GiftItemPack(const std::vector<BoosterCommodity>& boosters);
        explicit GiftItemPack(const std::vector<RewardEventData>& rewardeds);

        /// NONE for rewards that came from no box.
        BoosterType boxType = BoosterType::NONE;
        /// Whether the last item is offered behind a video.
        bool isWatchVideo = false;
        std::vector<GiftItemData> datas;
    };

    static void TakeGiftItemData(const GiftItemData& item);
    /// Reports what has been granted since the last commit.
    static void CommitGiftMissionAchievement();

private:
    qint64 coinGet_ = 0;
    qint64 cardGet_ = 0;
};
