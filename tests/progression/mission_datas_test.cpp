/*
 * Checks how a day's missions are drawn, ranked, counted, exchanged and paid. Most tests build
 * small packs with Pack and hand them to DrawFrom, which swaps the configuration and forces a new
 * day, so the outcome of a draw is known in advance. Progress then arrives through DoStep,
 * ReportProgress or the game features themselves, and the results are read from the mission
 * singleton, the coin balance or the open dialog. The last test leaves the real table in place and
 * follows its go buttons.
 */
#include "progression/missions/mission_datas.h"

#include "competition/tournament/tournament_stakes.h"
#include "match/entry/join_game_helper.h"
#include "player_data/cards/user_info_dialog.h"
#include "player_data/profile/user_profile.h"
#include "progression/achievements/achievement_datas.h"
#include "progression/daily_reward/daily_reward_dialog.h"
#include "progression/progression_test.h"
#include "progression/slot/user_game777_data.h"
#include "shell/core/game_manager.h"
#include "shell/core/loader_utility.h"
#include "shop/cards/shop_card_datas.h"
#include "shop/cosmetics/cosmetic_pages.h"
#include "support/stand_in_play.h"

namespace {

class DailyMissions : public ProgressionTest {
protected:
    static MissionDatas& Today() { return MissionDatas::Instance(); }

    static MissionDataPack Pack(MissionPackRatio packID, float rank, std::initializer_list<int> ids,
                                MissionType type = MissionType::PLAY_GAME) {
        MissionDataPack pack{.packID = packID, .startRatio = rank};
        // Equal clamps pin the target to 3 whatever the player's income. The reward of 0 is a
        // blank that the draw fills in, as the 3000 and 2000 expected further down show.
        const MissionStep step{
            .booster = {BoosterType::COIN, 0}, .USER_LEVEL_PROGRESS = 1, .MIN_STEP_CLAMP = 3, .MAXSTEP_CLAMP = 3};
        for (const int id : ids)
            pack.curConfigMission.push_back({.id = id, .type = type, .steps = {step}, .packID = packID});
        return pack;
    }

    // The single band starts at level 1, so it serves a player of any level. The configuration has
    // to be in place before ClearNewDay, which draws from it.
    static void DrawFrom(std::vector<MissionDataPack> packs) {
        MissionConfigs::Instance().allConfig = {{.minLevel = 1, .configData = std::move(packs)}};
        Today().ClearNewDay();
    }
};

TEST_F(DailyMissions, TargetsAreRoundedUpThenClamped) {
    // The factor of 1.9 counts as 1 here: 2500 becomes 3000, whereas 1.9 times 2500 is 4750 and
    // would be clamped to 4000. A unit of 100 stays as it is, 101 goes up to the next thousand, 0
    // is raised to the lower clamp of 5 and 9000 is cut to the upper one.
    const std::pair<qint64, qint64> cases[] = {{0, 5}, {100, 100}, {101, 1000}, {2500, 3000}, {9000, 4000}};
    for (const auto& [unit, target] : cases) {
        MissionStep step{.USER_LEVEL_PROGRESS = 1.9f, .MIN_STEP_CLAMP = 5, .MAXSTEP_CLAMP = 4000};
        step.RedefiningStep(unit);
        EXPECT_EQ(step.step, target) << unit;
    }
}

TEST_F(DailyMissions, RewardsFollowTheIncomeAndItsShareAtTheLevel) {
    StartPlayer({.level = 10});
    ReturnAfterDays(0);
    ASSERT_EQ(UserProfile::Instance().Current_Day_Gain_Active(), 2963);  // holds for the run, whatever the level
    const std::tuple<int, qint64, qint64> cases[] = {{12, 3000, 8900}, {13, 3000, 6700}, {18, 2000, 4500}};
    // Since the income stays at 2963, the change in rewards comes from the level alone. The day
    // gift falls from 8900 through 6700 to 4500.
    for (const auto& [level, reward, gift] : cases) {
        UserLevelData::Instance().currentLevel = level;
        DrawFrom({Pack(MissionPackRatio::CORE_MISSION, 1, {MissionID::PLAY_GAME})});
        EXPECT_EQ(Today().missions[0]->booster.value, reward) << level;
        EXPECT_EQ(Today().dayGift, (BoosterCommodity{BoosterType::COIN, gift})) << level;
    }
}

TEST_F(DailyMissions, WhatThePlayerHoldsRanksThePacks) {
    StartPlayer({.coins = 503 * 50, .level = 1});
    UserDatas::Instance().SetValueCommodiy(BoosterType::BOX_RARE, 110);
    // By the configured ranks alone the order would be 3, 1, 2, for 30, 10.5 and 10. What the
    // player holds lifts the box pack above 10.5, while the coin pack stays first.
    DrawFrom({Pack(MissionPackRatio::BEGINER_MISSION, 10.5f, {1}), Pack(MissionPackRatio::OPENBOX_MISSION, 10, {2}),
              Pack(MissionPackRatio::FARMCOIN_MISSION, 30, {3})});
    std::vector<int> order;
    for (const auto& mission : Today().missions) order.push_back(mission->id);
    EXPECT_EQ(order, (std::vector{3, 2, 1}));
}

TEST_F(DailyMissions, ADrawThatRunsOutOfPacksOrIdsMakesAShorterDay) {
    StartPlayer();
    // A pack gives at most one mission and an id is drawn once a day. The first pack takes id 1,
    // the second has nothing else to offer, and the third is left with id 2, so the day shrinks to
    // two missions.
    DrawFrom({Pack(MissionPackRatio::CORE_MISSION, 3, {1}), Pack(MissionPackRatio::BEGINER_MISSION, 2, {1}),
              Pack(MissionPackRatio::MINIGAME_MISSION, 1, {1, 2})});
    EXPECT_EQ(Today().MAX_MISSION_IN_DAY, 2);
    EXPECT_TRUE(Today().IsHasMission(2));
}

TEST_F(DailyMissions, AMissionPaysOnceAndOnlyWhenComplete) {
    StartPlayer({.coins = 0, .level = 1});
    MissionDataPack pack = Pack(MissionPackRatio::CORE_MISSION, 1, {MissionID::PLAY_GAME});
    pack.curConfigMission[0].steps.push_back(pack.curConfigMission[0].steps[0]);
    DrawFrom({pack});
    // Starting from -1 makes the 0 expected below prove that a count was really sent.
    int badge = -1;
    Today().AddCallback({Owner(), [&](int count) { badge = count; }});

    const MissionData* mission = Today().DoStep(MissionID::PLAY_GAME, 2);
    Today().RewardMission(MissionID::PLAY_GAME);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(badge, 0);

    Today().DoStep(MissionID::PLAY_GAME, 1);
    // One report more than the target needs: progress stays at 3/3 and does not become 4/3.
    Today().DoStep(MissionID::PLAY_GAME, 1);
    EXPECT_EQ(mission->GetProgress(), "3/3");
    EXPECT_EQ(badge, 1);

    EXPECT_EQ(Today().RewardMission(MissionID::PLAY_GAME), mission);
    EXPECT_EQ(Today().RewardMission(MissionID::PLAY_GAME), nullptr);
    EXPECT_EQ(Coins(), 1000);
    EXPECT_EQ(badge, 0);
}

TEST_F(DailyMissions, FromLevelFiveABonusMissionCountsNothingUntilItIsUnlocked) {
    StartPlayer();
    for (const int level : {4, 5}) {
        UserLevelData::Instance().currentLevel = level;
        DrawFrom({Pack(MissionPackRatio::BONUS_MISSION, 1, {MissionID::PLAY_GAME})});
        ReportProgress(MissionID::PLAY_GAME);
        EXPECT_EQ(Today().missions[0]->step, level < 5 ? 1 : 0);
    }
    // Achievements take no notice of the lock, so both reports count: one at level 4 and one at
    // level 5.
    EXPECT_EQ(AchievementDatas::Instance().GetMission(MissionID::PLAY_GAME)->step, 2);
}

TEST_F(DailyMissions, ExchangesNeverRepeatAnIdAndNeverLoseAMission) {
    StartPlayer();
    // Id 1 belongs to the primary pack, which cannot be exchanged, so the second pack gives 2 or 3
    // and the third 4 or 5. The first exchange takes the other id of the third pack. That pack is
    // then used up, and the next exchange falls back on what remains of the second.
    DrawFrom({Pack(MissionPackRatio::PRIMARY_MISSION, 3, {1}), Pack(MissionPackRatio::BEGINER_MISSION, 2, {1, 2, 3}),
              Pack(MissionPackRatio::MINIGAME_MISSION, 1, {4, 5})});
    EXPECT_FALSE(Today().isAbleToChangeMission(MissionPackRatio::PRIMARY_MISSION));

    const MissionData* mission = Today().missions[2].get();
    for (const auto expectedPack : {MissionPackRatio::MINIGAME_MISSION, MissionPackRatio::BEGINER_MISSION}) {
        ASSERT_TRUE(Today().isAbleToChangeMission(mission->packID));
        mission = Today().ChangeMission(mission->id);
        ASSERT_TRUE(mission);
        EXPECT_EQ(mission->packID, expectedPack);
    }
    EXPECT_EQ(Today().historyHolder.Ids(), (QSet{1, 2, 3, 4, 5}));
    EXPECT_FALSE(Today().isAbleToChangeMission(mission->packID));
    // With all five ids used, a refused exchange has to leave the mission where it is, hence the
    // three missions below.
    EXPECT_FALSE(Today().ChangeMission(mission->id));
    EXPECT_EQ(Today().missions.size(), 3u);
}

TEST_F(DailyMissions, TheSetLastsForTheDayAndTheNextBeginsWithItsLogin) {
    StartPlayer();
    Today().GetAllDailyMisson();
    Today().RewardMission(MissionID::LOGIN);
    ASSERT_TRUE(Today().ChangeMission(Today().missions.back()->id));
    // The saved state holds one claimed and one exchanged mission, so the comparison after the
    // restart covers both.
    const QByteArray saved = ToJson(Today());
    ReturnAfterDays(0);
    EXPECT_EQ(ToJson(Today()), saved);

    ReturnAfterDays(1);
    EXPECT_EQ(Today().GetMission(MissionID::LOGIN)->status, Status::COMPLETE);
    // Yesterday's history, with its extra entry for the exchange, is gone: the new one lists just
    // the missions of today's draw.
    EXPECT_EQ(Today().historyHolder.DiscardMission.size(), Today().missions.size());
}

TEST_F(DailyMissions, TheVideoMissionCountsAndPaysOnlyAVideoWatchedToItsEnd) {
    StartPlayer({.coins = 0});
    LoadEmptyScene();
    DrawFrom({Pack(MissionPackRatio::BEGINER_MISSION, 1, {MissionID::WATCH_VIDEO}, MissionType::WATCH_VIDEO)});
    const MissionData* mission = Today().DoMission(MissionID::WATCH_VIDEO);
    CloseAd(*this);
    Wait(1);
    EXPECT_EQ(mission->step, 0);

    Today().DoMission(MissionID::WATCH_VIDEO);
    WatchVideo(*this);
    Wait(1);
    EXPECT_EQ(mission->step, 1);
    // One video of the three that the target asks for does not complete the mission, so these 500
    // coins come with the video itself.
    EXPECT_EQ(Coins(), 500);
    EXPECT_TRUE(Shows("Congratulation!"));
}

TEST_F(DailyMissions, TheRewardFeaturesReportToTheListsThatCountThem) {
    StartPlayer({.coins = 5'000});
    // Out of reach, so no mission completes and no count is capped. A float holds 1e9 exactly, so
    // the cast to qint64 below loses nothing.
    constexpr float kFarTarget = 1e9;
    const std::vector ids{MissionID::TAKE_CARD_IN_SHOP, MissionID::COLLECT_CUE_CARD, MissionID::EARN_COIN_777,
                          MissionID::WIN_TOURNAMENT,    MissionID::EARN_COIN,        MissionID::USE_COIN};
    MissionLevelConfig band{.minLevel = 1, .MAX_MISSION_IN_DAY = int(ids.size())};
    std::vector<AchievementConfig> ladders;
    for (const int id : ids) {
        MissionDataPack& pack = band.configData.emplace_back(Pack(MissionPackRatio::BEGINER_MISSION, float(id), {id}));
        MissionStep& step = pack.curConfigMission[0].steps[0];
        step.MIN_STEP_CLAMP = step.MAXSTEP_CLAMP = kFarTarget;
        AchievementConfig& ladder = ladders.emplace_back();
        ladder.id = id;
        ladder.steps = {{.step = qint64(kFarTarget)}};
    }
    MissionConfigs::Instance().allConfig = {band};
    Today().ClearNewDay();
    LoaderUtility::GetConfig<AchievementConfigs>("Games/Configs/AchievementConfigs").configs = ladders;
    // Emptying the records first makes OpenGame build them anew from these ladders, with counts at
    // zero.
    AchievementDatas::Instance().missions.clear();
    AchievementDatas::Instance().OpenGame();

    ShopCardDatas& cards = ShopCardDatas::Instance();
    ASSERT_EQ(cards.TakeCard(*cards.GetShopDatas().at(0), 0), ShopCardDatas::Sale::Done);
    UserGame777Data::Instance().HoldWin(700);
    UserGame777Data::Instance().PayWinDue();
    ASSERT_TRUE(PayTournamentFee(1'000));
    // Earned coins are the slot's 700 and this 2000, so 2700. Used coins are the fee of 1000,
    // which also shows that the card taken above adds nothing to them.
    AwardTournament(2'000, nullptr);

    // The slot's winnings count for the daily missions alone.
    const std::map<int, std::pair<qint64, qint64>> counted{
        {MissionID::TAKE_CARD_IN_SHOP, {1, 1}}, {MissionID::COLLECT_CUE_CARD, {1, 1}},
        {MissionID::EARN_COIN_777, {700, 0}},   {MissionID::WIN_TOURNAMENT, {1, 1}},
        {MissionID::EARN_COIN, {2'700, 2'700}}, {MissionID::USE_COIN, {1'000, 1'000}}};
    for (const auto& [id, steps] : counted) {
        ASSERT_TRUE(Today().GetMission(id)) << id;
        EXPECT_EQ(std::pair(Today().GetMission(id)->step, AchievementDatas::Instance().GetMission(id)->step), steps)
            << id;
    }
}

// The rows of the real table whose titles ask for a change or a mode: their go buttons lead there.
TEST_F(DailyMissions, TheGoButtonsOfTheRealTableLeadWhereTheirTitlesSend) {
    StartPlayer({.level = 1});
    LoadEmptyScene();
    GameManager& dialogs = GameManager::Instance();
    const std::pair<int, std::function<bool()>> cases[] = {
        {MissionID::CLAIM_DAILY_REWARD, [&] { return dialogs.IsDialog<DailyRewardDialog>(); }},
        {MissionID::CHANGE_AVATAR, [&] { return dialogs.IsDialog<SocialShop>(); }},
        {MissionID::CHANGE_NICKNAME, [&] { return dialogs.IsDialog<UserInfoDialog>(); }},
        {MissionID::PLAY_FANCY,
         [] {
             // GameData may be null when no match is being joined, so the pointer is tested before
             // its type is read.
             const JoinGameData* match = JoinGameHelper::Instance().GameData();
             return match && match->gameType == GameType::QuickFire;
         }},
    };
    for (const auto& [id, arrived] : cases) {
        SCOPED_TRACE(id);
        ASSERT_NE(Today().DoMission(id), nullptr);
        Wait(1);
        EXPECT_TRUE(arrived());
    }
}
}  // namespace
