/*
 * Checks what surrounds the entry to a match: the room tables, the bots drawn as opponents, the
 * cost of a rematch or a new game, and a tutorial pointer that shows once. State is shared through
 * singletons, so the tests that depend on the purse or level set it with StartPlayer first.
 * Matches are entered but no shot is played; the opponents are read from the entry's game data.
 */
#include "match/entry/join_game_helper.h"
#include "match/players/player_profiles.h"
#include "match/tutorial/tutorial_datas.h"
#include "player_data/record/user_datas.h"
#include "support/game_test.h"

namespace {

using MatchEntryTest = GameTest;

template <class Room>
void ExpectSoundRooms(const std::vector<Room>& rooms) {
    for (const Room& room : rooms) {
        SCOPED_TRACE(room.name.toStdString());
        // The distance from the first element is the room's index, so ids must run 0, 1, 2 in
        // table order. This needs the loop to hold a reference into the vector, not a copy.
        EXPECT_EQ(&room - rooms.data(), room.id);
        EXPECT_TRUE(IsBox(room.box.type));
        EXPECT_TRUE(Resources::HasSprite(room.sprBackground) && Resources::HasSprite(room.sprCityName));
        EXPECT_EQ(room.fee % 20, 0);
    }
    EXPECT_TRUE(std::ranges::is_sorted(rooms, {}, &Room::fee));
    // Sorted downwards, unlike the fees: the value may not rise from one room to the next, though
    // neighbours may be equal.
    EXPECT_TRUE(std::ranges::is_sorted(rooms, std::greater(), &Room::GetDifficulty));
}

TEST_F(MatchEntryTest, RoomsGrowDearerAndHarder) {
    const GameRoomConfigs& rooms = GameRoomConfigs::Instance();
    ExpectSoundRooms(rooms.configs);
    ExpectSoundRooms(TournamentRoomConfigs::Instance().configs);

    EXPECT_EQ(rooms.GetRoomConfigByMoney(rooms.configs[0].fee - 1), nullptr);
    // The dearest affordable room is expected: the exact fee of room 2 gives room 2, one coin less
    // gives room 1, and less than the first fee gives none.
    EXPECT_EQ(rooms.GetRoomConfigByMoney(rooms.configs[2].fee), &rooms.configs[2]);
    EXPECT_EQ(rooms.GetRoomConfigByMoney(rooms.configs[2].fee - 1), &rooms.configs[1]);
}

TEST_F(MatchEntryTest, BotsLookLikeTheUsersPeers) {
    struct Case {
        int level;
        qint64 coins;
        int lowestLevel, highestLevel;
        qint64 leastMoney, mostMoney;
    };
    for (const Case& user : {Case{1, 0, 1, 2, 0, 0},
                             {2, 300, 1, 3, 300, 400},
                             {50, 50'000, 48, 51, 25'000, 75'000},
                             {120, 2'000'000, 99, 99, 1'000'000, 2'000'000}}) {
        SCOPED_TRACE(user.level);
        StartPlayer({.coins = user.coins, .level = user.level});
        for (int draw = 0; draw < 50; ++draw) {
            const PoolPlayerModel bot(GameUtils::GetRandomUser());
            // A value equals its clamped self only when it lies within the bounds, and a failure
            // prints the nearest bound beside it.
            EXPECT_EQ(bot.Level, std::clamp(bot.Level, user.lowestLevel, user.highestLevel));
            // Money must also be in whole hundreds: between 300 and 400, 350 is rounded down to
            // 300 and fails, while 400 passes.
            EXPECT_EQ(bot.money, std::clamp(bot.money, user.leastMoney, user.mostMoney) / 100 * 100);
            EXPECT_LE(bot.stats.TotalGameWon(), bot.stats.TotalGamePlayed());
            EXPECT_LE(bot.stats.MaxWonStreak(), bot.stats.TotalGameWon());
            EXPECT_LE(bot.stats.CurrentWonStreak(), bot.stats.MaxWonStreak());
            EXPECT_LE(bot.stats.TournamentWon(), bot.stats.TournamentPlayed());
        }
    }
}

TEST_F(MatchEntryTest, ARematchIsPaidForAndMeetsTheSameBotOneGameOn) {
    const GameRoomConfig room = GameRoomConfigs::Instance().configs.front();
    // Two and a half fees: two are spent below, and the half left cannot pay for the last NewGame.
    // With a fee of 100, the purse goes from 250 to 50.
    StartPlayer({.coins = room.fee * 5 / 2});
    JoinGameHelper& entry = JoinGameHelper::Instance();
    entry.JoinGame(&room, GameUtils::GetRandomUser(), GameType::AI);
    Wait(3);
    // A copy, so the bot's earlier figures are still there to compare once the rematch has changed
    // the entry's data.
    const PoolPlayerModel first(*entry.GameData()->players[1]);

    ASSERT_TRUE(entry.Rematch(true));
    Wait(10);
    const PoolPlayerModel again(*entry.GameData()->players[1]);
    EXPECT_EQ(again.id, first.id);
    EXPECT_EQ(again.cue, first.cue);
    // The bot comes back as the winner of the match before, one fee richer and with one more win.
    EXPECT_EQ(again.money, first.money + room.fee);
    EXPECT_EQ(again.stats.TotalGameWon(), first.stats.TotalGameWon() + 1);

    ASSERT_TRUE(entry.NewGame());
    Wait(10);
    EXPECT_NE(entry.GameData()->players[1]->id, first.id);

    EXPECT_FALSE(entry.NewGame());
    EXPECT_EQ(UserDatas::Instance().Balance(BoosterType::COIN), room.fee / 2);
}

TEST_F(MatchEntryTest, TheFreeCardIsPointedOutOnceInALaterRun) {
    EXPECT_FALSE(TutorialDatas::IsTutorialCompleted());
    TutorialDatas::SetTutorialPhase(TutorialDatas::TUT_PHASE_FINAL);
    EXPECT_TRUE(TutorialDatas::IsTutorialCompleted());
    EXPECT_FALSE(TutorialDatas::CheckNeedShowTutorialFreeCard());

    // The card is not pointed out in the run that completes the tutorial, hence the restart; once
    // marked as done it stays away.
    Restart();
    LoadGame();
    TutorialDatas::SetTutorialPhase(TutorialDatas::TUT_PHASE_FINAL);
    EXPECT_TRUE(TutorialDatas::CheckNeedShowTutorialFreeCard());
    TutorialDatas::DoneTutorialFreeCard();
    EXPECT_FALSE(TutorialDatas::CheckNeedShowTutorialFreeCard());
}

}  // namespace
