/*
 * Builds a layout's four prizes from its difficulty: the row is looked up first, then its three
 * plain amounts are wrapped as coins. HARD, for example, gives 1 legendary box, then 7000, 4500
 * and 1500 coins.
 */
#include "progression/lucky_shot/lucky_shot_reward.h"

namespace {

/// A box for the bull's eye, then coins.
struct PrizeRow {
    BoosterCommodity box;
    qint64 second;
    qint64 third;
    qint64 fourth;
};

PrizeRow PrizesOf(LuckyShotHardLevel hardLevel) {
    switch (hardLevel) {
        case LuckyShotHardLevel::MEDIUM: return {{BoosterType::BOX_RARE, 3}, 5000, 3000, 1000};
        case LuckyShotHardLevel::HARD: return {{BoosterType::BOX_LEGENDARY, 1}, 7000, 4500, 1500};
        case LuckyShotHardLevel::EXPERT: return {{BoosterType::BOX_LEGENDARY, 3}, 10000, 7000, 3000};
        // EASY and NONE both land here, so a level without a row of its own still has prizes.
        default: return {{BoosterType::BOX_RARE, 1}, 2500, 1000, 500};
    }
}

}  // namespace

LuckyShotReward::LuckyShotReward(LuckyShotHardLevel hardLevel) {
    const PrizeRow prizes = PrizesOf(hardLevel);
    reward1st = prizes.box;
    reward2nd = {BoosterType::COIN, prizes.second};
    reward3rd = {BoosterType::COIN, prizes.third};
    reward4th = {BoosterType::COIN, prizes.fourth};
}
