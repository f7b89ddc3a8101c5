/*
 * Audits the game's real configuration tables for rows a player could not finish, see or be paid
 * for. The tests read the tables through their singletons and seldom change any state beyond
 * starting a player or setting a level. Many rules are expressed as a search for the first
 * offending neighbour, which has to come back empty, or as two sets built from different sources
 * that have to be equal.
 */
#include <map>
#include <set>

#include "cues/collection/shop_cue_configs.h"
#include "match/entry/game_room_configs.h"
#include "progression/achievements/achievement_datas.h"
#include "progression/challenges/challenge_configs.h"
#include "progression/daily_reward/daily_configs.h"
#include "progression/event_mode/event_mode_prize_configs.h"
#include "progression/missions/mission_datas.h"
#include "progression/progression_test.h"
#include "progression/wheel/user_wheel_lucky.h"
#include "shop/cosmetics/border_configs.h"

namespace {

using ProgressionTables = ProgressionTest;

// Asks the player's own data whether it knows the type, which is why each test that uses this
// starts a player first.
bool IsPayable(const BoosterCommodity& reward) {
    return reward.value > 0 && UserDatas::Instance().IsHasBooster(reward.type);
}

// The icon is passed separately because an achievement has one for each step, while a daily
// mission has a single one.
void ExpectPresentable(const MissionData& mission, const Sprite& icon) {
    EXPECT_FALSE(mission.GetName().isEmpty());
    EXPECT_FALSE(mission.GetPlay().isEmpty());
    EXPECT_TRUE(Resources::HasSprite(icon)) << icon.toStdString();
}

TEST_F(ProgressionTables, EveryDailyMissionCanBeDoneAndEveryBandFillsADay) {
    StartPlayer();
    // Listed as ids that nothing reports: a mission with one of them could not advance, so the
    // table may not offer it.
    const std::set neverReported{1003, 1010, 1012, 1013, 1014, 1021, 1022, 1023, 1034, 1037, 1038};
    const auto& bands = MissionConfigs::Instance().allConfig;
    EXPECT_TRUE(std::ranges::is_sorted(bands, {}, &MissionLevelConfig::minLevel));
    for (const MissionLevelConfig& band : bands) {
        // A day is checked for at least five missions, even where the band asks for fewer.
        const int perDay = std::max(5, band.MAX_MISSION_IN_DAY);
        // A pack gives at most one mission to a day, so a band needs as many packs as the day has
        // missions.
        EXPECT_GE(std::ssize(band.configData), perDay);
        EXPECT_TRUE(std::ranges::all_of(band.listGift, IsPayable));
        std::set<int> ids;
        for (const MissionDataPack& pack : band.configData) {
            // An exchange needs a second row to turn to. The primary pack cannot be exchanged, so
            // one row is enough there.
            EXPECT_GE(pack.curConfigMission.size(), pack.packID == MissionPackRatio::PRIMARY_MISSION ? 1u : 2u);
            for (const MissionConfig& row : pack.curConfigMission) {
                SCOPED_TRACE(row.id);
                ids.insert(row.id);
                EXPECT_FALSE(neverReported.contains(row.id));
                // Holds in both directions: the video id has the video type, and no other id has
                // it.
                EXPECT_EQ(row.id == MissionID::WATCH_VIDEO, row.type == MissionType::WATCH_VIDEO);
                EXPECT_EQ(row.packID, pack.packID);
                ExpectPresentable(MissionData(row), row.sprIcon);
                // Only a mission's last step leads to the day gift, and rewards are computed in coins.
                ASSERT_EQ(row.steps.size(), 1u);
                EXPECT_EQ(row.steps[0].booster.type, BoosterType::COIN);
                EXPECT_GT(row.steps[0].USER_LEVEL_PROGRESS, 0);
                EXPECT_GT(row.steps[0].MIN_STEP_CLAMP, 0);
                EXPECT_LE(row.steps[0].MIN_STEP_CLAMP, row.steps[0].MAXSTEP_CLAMP);
            }
        }
        // Ids repeated between packs count once. Twice the day's number leaves a fresh id for each
        // mission to be exchanged once: five a day need ten.
        EXPECT_GE(std::ssize(ids), 2 * perDay);
    }
}

TEST_F(ProgressionTables, AchievementsRiseAndGiveEachEarnedBorderOnce) {
    StartPlayer();
    const std::set neverReported{1003, 1006, 1015, 1018, 1019, 1021, 1022, 1023, 1037, 1038};
    std::multiset<int> given;
    for (const AchievementConfig& row : AchievementConfigs::Instance().configs) {
        SCOPED_TRACE(row.id);
        EXPECT_FALSE(neverReported.contains(row.id));
        // Looks for a step that is not below the next one, so finding none means the targets rise
        // strictly: 10, 50 passes and 50, 50 does not.
        EXPECT_EQ(std::ranges::adjacent_find(row.steps, std::greater_equal{}, &MissionStep::step), row.steps.end());
        EXPECT_TRUE(std::ranges::all_of(row.steps, IsPayable, &MissionStep::booster));
        EXPECT_EQ(row.sprIcons.size(), row.steps.size());
        for (const Sprite& icon : row.sprIcons) ExpectPresentable(AchievementData(row), icon);
        // A multiset keeps duplicates, so a border given by two rows makes the comparison below
        // fail, as does a border that no row gives.
        for (const int border : row.GetBorderReceived(int(row.steps.size()))) given.insert(border);
    }
    std::multiset<int> earnable;
    for (const BorderConfig* border : BorderConfigs::Instance().GetBordersWithType(BorderType::ACHIEVEMENT))
        earnable.insert(border->id);
    EXPECT_EQ(given, earnable);
    // A hidden achievement could never be claimed, and would keep the badge lit.
    EXPECT_EQ(AchievementDatas::Instance().GetMissons().size(), AchievementConfigs::Instance().configs.size());
}

TEST_F(ProgressionTables, ChallengesFollowEachOtherForTenYearsInRealRooms) {
    const auto& rows = ChallengeConfigs::Instance().challenges;
    ASSERT_FALSE(rows.empty());
    const QDateTime first(QDate(2026, 12, 1), QTime(0, 0), Qt::UTC);
    EXPECT_LE(rows.front().timeStart, first.toSecsSinceEpoch());
    EXPECT_GE(rows.back().timeEnd, first.addYears(10).toSecsSinceEpoch());
    // Each row has to end at the very second the next begins, which rules out both gaps and
    // overlaps, and ids have to rise with time.
    const auto breaksOrder = [](const auto& row, const auto& next) {
        return row.timeEnd != next.timeStart || row.id >= next.id;
    };
    EXPECT_EQ(std::ranges::adjacent_find(rows, breaksOrder), rows.end());
    for (const ChallengeConfig& row : rows) {
        EXPECT_TRUE(ShopCueConfigs::Instance().GetConfig(row.reward.cues.id));
        EXPECT_FALSE(row.IsComplete());
        for (const Challenge& goal : row.challenges) {
            EXPECT_FALSE(goal.GetName().isEmpty()) << "no room " << goal.actionid;
            // Comparing addresses catches duplicates: if two goals shared an id, or a place and
            // type, the lookup would return the same one for both and fail for the other.
            EXPECT_EQ(row.GetChallenge(goal.id), &goal);
            EXPECT_EQ(row.GetChallenge(goal.actionid, goal.type), &goal);
            EXPECT_TRUE(Resources::HasSprite(goal.sprIcon) && Resources::HasSprite(goal.sprBg));
        }
    }
}

TEST_F(ProgressionTables, EachCalendarWeekSetsThePaceWithCoinsAndEndsWithACue) {
    const DailyConfigs& table = DailyConfigs::Instance();
    for (const auto& month : {table.dailyConfigsFirstMonth, table.dailyConfigs}) {
        ASSERT_EQ(month.size(), 28u);
        // The comparison works both ways: a cue on days 6, 13, 20 and 27, counted from zero, and
        // on no other day.
        for (int day = 0; day < 28; ++day) EXPECT_EQ(month[day] == BoosterType::CUE, day % 7 == 6) << day;
        for (const int day : {5, 12, 19}) EXPECT_EQ(month[day], BoosterType::COIN);
    }
}

TEST_F(ProgressionTables, EveryWheelSlotPaysWhatItShows) {
    StartPlayer({.level = 1});
    UserWheelLucky& wheel = UserWheelLucky::Instance();
    const UserWheelLucky::Slots prizes = wheel.GetConfig();
    EXPECT_EQ(prizes.size(), 8u);
    std::map<WheelType, BoosterCommodity> prizeOfKind;
    for (const WheelItemData& slot : prizes) {
        EXPECT_TRUE(IsPayable(slot.Prize()));
        EXPECT_GT(slot.rate, 0);
        // emplace leaves an existing entry alone and returns it, so the first slot of a kind sets
        // the prize and each later slot of that kind has to match it.
        EXPECT_EQ(prizeOfKind.emplace(slot.type, slot.Prize()).first->second, slot.Prize());
    }
    EXPECT_TRUE(IsBox(prizeOfKind[WheelType::BOX_SLOT].type));

    for (const auto type : {WheelSpinType::FREE, WheelSpinType::ADS, WheelSpinType::IAP}) {
        std::set<int> drawn, shown;
        for (const WheelItemData& slot : wheel.GetMiniSpinConfig(type)) drawn.insert(slot.amountPack);
        for (const WheelItemData& slot : wheel.DisplayWheelList(type)) shown.insert(slot.amountPack);
        // The multipliers that can be drawn are the very ones on display. Sets are compared, so
        // how often each appears does not matter.
        EXPECT_EQ(drawn, shown);
    }
    const auto& product = WheelConfigs::Instance().IAPConfig;
    ASSERT_TRUE(product);
    EXPECT_EQ(product->key_iap, QString::number(product->id));
}

TEST_F(ProgressionTables, EventPrizesFitTheBarAndSurviveRounding) {
    StartPlayer();
    for (const int level : {1, 9, 10, 25, 80}) {
        UserLevelData::Instance().currentLevel = level;
        int points = 0;
        for (const RewardEventData& tier : EventModePrizeConfigs::Instance().GetFinalEventModeRewardData()) {
            // Starting from 0, each tier has to lie above the one before, so no two share a place
            // on the bar.
            EXPECT_GT(tier.ballPotted, points);
            points = tier.ballPotted;
            EXPECT_FALSE(tier.rewards.empty());
            // Amounts are worked out for the level, and one that rounded down to 0 would fail
            // here.
            EXPECT_TRUE(std::ranges::all_of(tier.rewards, IsPayable));
        }
        EXPECT_EQ(points, EventModePrizeConfigs::kMaxPoints);
    }
}

}  // namespace
