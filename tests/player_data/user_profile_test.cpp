/*
 * Exercises the rules for balances, levels, gifts and statistics directly on the records, without
 * any widgets. A typical test starts a player, calls the singletons, and often restarts the game
 * so that the checks read what was saved and not what was still in memory. The analytics tests
 * read the same calls back from a journal of events and properties, for which the online services
 * must be running first.
 */
#include "player_data/profile/user_profile.h"

#include "competition/leaderboard/leaderboard_types.h"
#include "platform/standins/analytics.h"
#include "player_data/record/user_datas.h"
#include "player_data/statistics/user_behavior_datas.h"
#include "progression/achievements/achievement_datas.h"
#include "progression/missions/mission_id.h"
#include "services/online_services.h"
#include "support/game_test.h"

class UserProfileTest : public GameTest {
protected:
    using enum BoosterType;

    static UserProfile& Profile() { return UserProfile::Instance(); }
    static UserLevelData& Level() { return UserLevelData::Instance(); }
    static qint64 Balance(BoosterType type) { return UserDatas::Instance().Balance(type); }
    // The experience needed to go from the level before up to this one, so ExpFor(2) takes a new
    // player from level 1 to 2.
    static qint64 ExpFor(int level) { return CommonLevel::Instance().getAmountExpByLevel(level); }

    void Relaunch() {
        Restart();
        LoadGame();
    }

    // Call this after the player is started and before the actions to be checked, because the
    // journal is where their events are looked up.
    void StartAnalytics() {
        StartOnlineServices();
        Step(5);
    }

    /// The analytics events so far that start with `prefix`.
    static QString Events(const QString& prefix) {
        QStringList names;
        for (const auto& entry : Analytics::Instance().journal.Entries()) {
            if (entry.call == "event" && entry.name.startsWith(prefix)) names << entry.name;
        }
        return names.join(' ');
    }

    static QString Property(const QString& name) {
        QString value;
        // A property may be set many times, so the loop runs to the end and the last value wins.
        // One that was never set gives an empty text.
        for (const auto& entry : Analytics::Instance().journal.Entries()) {
            if (entry.call == "property" && entry.name == name) value = entry.values["value"];
        }
        return value;
    }
};

TEST_F(UserProfileTest, GrantsAndSpendsAreSavedAnnouncedAndCounted) {
    StartPlayer({.coins = 1000});
    std::vector<qint64> heard;
    // The listener is called once on registration with the current balance, hence the leading 1000
    // in the list below.
    Profile().AddCallbackBooster(COIN, {Owner(), [&](qint64 coins) { heard.push_back(coins); }});

    EXPECT_EQ(Profile().AddBooster("Shop", {COIN, 500})->value, 1500);
    // One coin more than the balance of 1500 is refused, and so is a negative amount, which would
    // otherwise add coins. Refused spending is not announced.
    EXPECT_FALSE(Profile().UserBooster("Shop", COIN, 1501));
    EXPECT_FALSE(Profile().UserBooster("Shop", COIN, -1));
    EXPECT_TRUE(Profile().UserBooster("Shop", COIN, 300));
    Profile().AddBooster("Shop", {CASH, 20});
    // The cash grant is missing here, because a listener hears of its own kind alone.
    EXPECT_EQ(heard, (std::vector<qint64>{1000, 1500, 1200}));

    Relaunch();
    EXPECT_EQ(Balance(COIN), 1200);
    // The achievement counts the 500 granted. Neither the starting coins nor the 300 spent change
    // it.
    EXPECT_EQ(AchievementDatas::Instance().GetMission(MissionID::EARN_COIN)->step, 500);
}

TEST_F(UserProfileTest, AKindWithoutARowCannotBeGrantedOrSpent) {
    StartPlayer();
    std::vector<qint64> heard;
    Profile().AddCallbackBooster(CUE, {Owner(), [&](qint64 count) { heard.push_back(count); }});

    EXPECT_EQ(Profile().AddBooster("Shop", {CUE, 1}), nullptr);
    // Even spending 0 fails for a kind without a row, and its listener is told -1, which cannot be
    // mistaken for an empty balance.
    EXPECT_FALSE(Profile().UserBooster("Shop", CUE, 0));
    EXPECT_EQ(heard, std::vector<qint64>{-1});
}

TEST_F(UserProfileTest, TheDailyIncomeFollowsTheLevelButHoldsForARun) {
    EXPECT_EQ(UserProfile::GetGainValueByLevel(1), 503);
    EXPECT_EQ(UserProfile::GetGainValueByLevel(50), 4682);

    StartPlayer({.level = 10});
    EXPECT_EQ(Profile().Current_Day_Gain_Active(), 2963);
    Level().AddExp(ExpFor(11));
    // The income was fixed when first asked for at level 10. Reaching level 11 in the same run
    // must not change it.
    EXPECT_EQ(Profile().Current_Day_Gain_Active(), 2963);
}

TEST_F(UserProfileTest, ALevelNeedsExactlyItsExperience) {
    StartPlayer();
    Level().AddExp(ExpFor(2) - 1);
    // A negative amount must be ignored. Were it subtracted, the single point added after the
    // restart would not be enough for level 2.
    Level().AddExp(-5);
    Relaunch();
    EXPECT_EQ(Level().currentLevel, 1);
    EXPECT_FALSE(Level().notGetLVUpGift);

    Level().AddExp(1);
    EXPECT_EQ(Level().currentLevel, 2);
    EXPECT_EQ(Level().currentExp, 0);
}

TEST_F(UserProfileTest, GiftsOfSeveralLevelsWaitAcrossRestartsUntilTaken) {
    StartPlayer();
    // Pays for two levels at once with 5 points over, which carry into level 3.
    Level().AddExp(ExpFor(2) + ExpFor(3) + 5);
    Relaunch();

    EXPECT_EQ(UserInfo::Instance().Level, 3);
    EXPECT_EQ(Level().currentExp, 5);
    // The VIP points of both levels are credited at once, while coins and boxes wait in the list.
    // Gifts of the same kind are merged into one entry.
    EXPECT_EQ(Balance(VIP_POINTS), 100);
    EXPECT_TRUE(Level().notGetLVUpGift);
    EXPECT_EQ(Level().giftNotGet, (std::vector<BoosterCommodity>{{COIN, 2500}, {BOX_NOMAL, 2}}));

    Level().GetGift();
    Relaunch();
    EXPECT_FALSE(Level().notGetLVUpGift);
    EXPECT_TRUE(Level().giftNotGet.empty());
}

TEST_F(UserProfileTest, SurplusExperienceAtLaunchGivesOneLevelWithItsGift) {
    // More experience than level 4 can hold is settled on loading with a single level, and the
    // rest is dropped. AddExp, in contrast, carries a surplus through several levels.
    StartFromSave(R"({"userDatas":{"levelData":{"currentLevel":4,"currentExp":900000}}})");
    EXPECT_EQ(Level().currentLevel, 5);
    EXPECT_EQ(Level().currentExp, 0);
    EXPECT_TRUE(Level().notGetLVUpGift);
}

TEST_F(UserProfileTest, AnOpponentsLevelsLeaveThePlayerAlone) {
    StartPlayer();
    // The player's info and the saved text are compared together, so a bot's levels can neither
    // change the player in memory nor cause a different save.
    const QByteArray before = ToJson(UserInfo::Instance()) + SavedText();
    UserLevelData bot(1);
    bot.AddBotExp(ExpFor(2) + ExpFor(3));
    EXPECT_EQ(bot.currentLevel, 3);
    EXPECT_EQ(ToJson(UserInfo::Instance()) + SavedText(), before);
}

TEST_F(UserProfileTest, LeaderboardTiersFollowTheLevel) {
    using enum LeaderboardTier;
    // Levels on both sides of each boundary: silver runs from 11 to 17.
    for (const auto& [level, tier] : {std::pair{10, bronze}, {11, silver}, {17, silver}, {18, gold}}) {
        EXPECT_EQ(UserInfo("1", "Ann", "1", level).GetLeaderboardTier(), tier) << level;
    }
}

TEST_F(UserProfileTest, StatisticsCountStreaksAndSurviveARestart) {
    StartPlayer();
    // Before the first game the percentage must be 0 rather than a division by zero.
    EXPECT_EQ(UserStatistics::Instance().WonPercentageReal(), 0);
    // Five wins in seven games. The longest streak is 3, and the final loss sets the current one
    // back to 0.
    for (const bool won : {true, true, false, true, true, true, false}) {
        UserStatistics::Instance().PlayGame();
        UserStatistics::Instance().EndMatchAI(won);
    }
    UserStatistics::Instance().GainCombo(5);
    // A smaller combo after the 5 must not lower the best one.
    UserStatistics::Instance().GainCombo(3);
    UserStatistics::Instance().PlayTournament();
    UserStatistics::Instance().EndTournament(true);

    Relaunch();
    EXPECT_EQ(ToJson(UserStatistics::Instance()), ToJson(UserStatistics(7, 5, 1, 1, 3, 0, 0, 5)));
    EXPECT_FLOAT_EQ(UserStatistics::Instance().WonPercentageForGame(), 50);
}

TEST_F(UserProfileTest, NumberedEventsEndAtFifty) {
    // Starting at 49 makes the next game and the next level the fiftieth, the last to get a
    // numbered event. The fifty-first game still sends the plain PLAY_GAME, and level 51 sends
    // nothing.
    StartFromSave(R"({"userDatas":{"levelData":{"currentLevel":49},"statistics":{"totalGamePlayed":49}}})");
    StartAnalytics();
    UserStatistics::Instance().PlayGame();
    UserStatistics::Instance().PlayGame();
    Level().AddExp(ExpFor(50) + ExpFor(51));

    EXPECT_EQ(Events("PLAY_GAME"), "PLAY_GAME PLAY_GAME_TIMES_50 PLAY_GAME");
    EXPECT_EQ(Events("REACH_LEVEL"), "REACH_LEVEL_50");
}

TEST_F(UserProfileTest, SpendingIsMirroredIntoAnalytics) {
    StartPlayer({.cash = 250});
    StartAnalytics();
    Profile().UserBooster("Shop", CASH, 30);
    Profile().UserBooster("Shop", CASH, 10);
    // Spending coins changes the gold wallet, 10000 - 400 = 9600, but must stay out of the gem
    // figures: two payments, 40 in total, 20 on average and 30 at most.
    Profile().UserBooster("Shop", COIN, 400);
    UserBehaviorDatas::Instance().Purchase(4.99f);
    UserBehaviorDatas::Instance().Purchase(0.99f);

    const std::pair<QString, QString> expected[] = {
        {"total_gem_transactions", "2"},    {"total_gem_spend", "40"},       {"avg_gem_price", "20"},
        {"highest_gem_price", "30"},        {"current_wallet_gold", "9600"}, {"avg_purchase_price", "2.99"},
        {"highest_purchase_price", "4.99"}, {"total_transactions", "2"}};
    for (const auto& [name, value] : expected) EXPECT_EQ(Property(name), value) << name.toStdString();
}

TEST_F(UserProfileTest, OnlyShotsBeforeTheFirstCountedMatchAreReported) {
    StartPlayer();
    StartAnalytics();
    UserBehaviorDatas::Instance().OnPlayerHitted(2, true);
    // Counting a match ends the first game, so the shot numbered 3 below leaves no event. The
    // earlier shot left two, one for its number and one that adds the result.
    UserStatistics::Instance().PlayGame();
    UserBehaviorDatas::Instance().OnPlayerHitted(3, false);
    EXPECT_EQ(Events("FIRSTGAME"), "FIRSTGAME_SHOT_TIMES_2 FIRSTGAME_SHOT_TIMES_RESULT_2_True");
}
