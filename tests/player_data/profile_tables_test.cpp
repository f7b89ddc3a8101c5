/*
 * Checks the fixed tables behind a player's profile, namely levels, avatars, flags, nicknames and
 * cues, and the move from old records to new ones. Most tests walk a whole table and test a rule
 * on each row, then ask for an entry beyond it to see the fallback. The legacy tests write old
 * records, restart, and look at what the new player holds.
 */
#include <QSet>

#include "cues/collection/shop_cue_configs.h"
#include "player_data/legacy/data_converter.h"
#include "player_data/legacy/legacy_cue_configs.h"
#include "player_data/profile/common_nickname.h"
#include "player_data/profile/user_flag_configs.h"
#include "player_data/record/user_datas.h"
#include "shop/cosmetics/user_avatar_data.h"
#include "support/game_test.h"

using ProfileTablesTest = GameTest;

TEST_F(ProfileTablesTest, LevelsRiseWithoutGapsAndGiveOnlyWhatCanBeHeld) {
    StartPlayer();
    const CommonLevel& table = CommonLevel::Instance();
    ASSERT_EQ(table.levelsConfig.size(), 99u);
    // Goes one level past the 99 rows, so the step from the table to the formula is tested as
    // well.
    for (int level = 1; level <= 100; ++level) {
        const UserLevelConfig row = table.getLevelConfigByLevel(level);
        EXPECT_GT(row.amountExp, table.getAmountExpByLevel(level - 1)) << level;
        // Beyond the table this getter gives 0, while the row for the same level still has an
        // amount.
        EXPECT_EQ(table.getAmountExpByLevel(level) > 0, level <= 99) << level;
        for (const BoosterCommodity& gift : row.listGift) EXPECT_TRUE(UserDatas::Instance().IsHasBooster(gift.type));
    }
}

TEST_F(ProfileTablesTest, LevelsBeyondTheTableFollowTheFormula) {
    using enum BoosterType;
    // With a single row, level 10 has to come from the formula.
    const CommonLevel table{{{1, 100, {}}}};
    const UserLevelConfig tenth = table.getLevelConfigByLevel(10);
    EXPECT_EQ(tenth.amountExp, 1535);
    EXPECT_EQ(tenth.listGift,
              (std::vector<BoosterCommodity>{{COIN, 6000}, {BOX_NOMAL, 1}, {BOX_RARE, 1}, {BOX_LEGENDARY, 1}}));
    EXPECT_EQ(table.getTotalExpToReachLevel(0), 0);
    // The total counts only rows in the table: the one row gives 100, and the formula's levels add
    // nothing.
    EXPECT_EQ(table.getTotalExpToReachLevel(10), 100);
}

TEST_F(ProfileTablesTest, EveryAvatarHasThePictureOfItsId) {
    const CommonAvatar& catalogue = CommonAvatar::Instance();
    ASSERT_GE(catalogue.avatars.size(), 24u);
    for (size_t number = 1; number <= catalogue.avatars.size(); ++number) {
        const QString id = QString::number(number);
        EXPECT_TRUE(catalogue.isAvatarValid(id));
        EXPECT_EQ(catalogue.GetAvatarByName(id), "Art/Avatars/" + id);
        EXPECT_TRUE(Resources::HasSprite(catalogue.GetAvatarById(id)));
    }
    EXPECT_FALSE(catalogue.isAvatarValid("99"));
    // An unknown id falls back to the first avatar, so a caller still gets a picture to draw.
    EXPECT_EQ(catalogue.GetAvatarById("99"), "Art/Avatars/1");
    EXPECT_EQ(catalogue.GetAvatarById(-1), "Art/Avatars/1");
}

TEST_F(ProfileTablesTest, TheShopListsOwnedAvatarsLast) {
    using enum AvatarType;
    StartPlayer();
    const auto item = [](const char* id, AvatarType type) { return AvatarItem{id, id, {}, 0, type}; };
    CommonAvatar catalogue{{item("a", BUY), item("b", GIFT), item("c", WATCHVIDEO), item("d", GIFT)}};
    // Owns a and b, the first two of the catalogue.
    UserAvatarData::Instance().boughtAvatar = {catalogue.avatars[0], catalogue.avatars[1]};

    QString order;
    for (const AvatarItem& avatar : catalogue.GetAvatars()) order += avatar.avatarID;
    // The unowned d and c lead and the owned b and a follow, here in the reverse of the
    // catalogue's order within both groups.
    EXPECT_EQ(order, "dcba");
    EXPECT_EQ(catalogue.GetAvatars(3).size(), 3u);
    // Asking for more than there are gives the four that exist.
    EXPECT_EQ(catalogue.GetAvatars(9).size(), 4u);
}

TEST_F(ProfileTablesTest, OpponentsGetANameAndAFlag) {
    const UserFlagConfigs& flags = UserFlagConfigs::Instance();
    EXPECT_EQ(flags.GetFlagByCountryCode("VN"), "emoji:🇻🇳");
    // Codes are matched exactly: the lower-case form of a known code gets the default flag, just
    // like an empty or unknown one.
    for (const char* code : {"", "  ", "vn", "ZZ"}) EXPECT_EQ(flags.GetFlagByCountryCode(code), flags.defaultFlags);
    EXPECT_TRUE(Resources::HasSprite(flags.defaultFlags));
    EXPECT_NE(flags.GetFlagByCountryCode(flags.GetRandomCountryCode()), flags.defaultFlags);
    EXPECT_FALSE(CommonNickname::Instance().GetRandomNickname().isEmpty());
}

TEST_F(ProfileTablesTest, EachLegacyCueMapsToOneRealCue) {
    const auto& pack = DataConverter::ConvertPack::Instance();
    QSet<int> oldIds;
    for (const auto& pair : pack.array) {
        oldIds << pair.oldId;
        EXPECT_TRUE(ShopCueConfigs::Instance().GetConfig(pair.newId)) << pair.oldId;
        EXPECT_TRUE(Resources::HasSprite(Quindle::CueConfigs::Instance().GetCueSprite(pair.oldId))) << pair.oldId;
    }
    // A set drops duplicates, so equal sizes prove that no old id is listed twice, which would
    // make its new cue ambiguous.
    EXPECT_EQ(size_t(oldIds.size()), pack.array.size());
    EXPECT_EQ(pack.NewId(1000), "default");
}

using LegacyRecordsTest = GameTest;

TEST_F(LegacyRecordsTest, AreWrittenOnlyAfterALoadAndThenConvert) {
    Quindle::PoolGameDatas::Instance().SaveData();
    // A save before any load must leave nothing behind, or a new player would be taken for one
    // with old records.
    EXPECT_FALSE(DataConverter::HasOldData());

    Quindle::PoolGameDatas::Instance().LoadData({});
    // The refused payment must take nothing, so that the 9000 can still be paid.
    EXPECT_FALSE(Quindle::UserData::Instance().UseCoin(10001));
    EXPECT_TRUE(Quindle::UserData::Instance().UseCoin(9000));
    const Quindle::CueConfig& threeVideos = *Quindle::CueConfigs::Instance().GetCueConfig(3001);
    EXPECT_FALSE(Quindle::CueDatas::Instance().WatchVideo(threeVideos, 2));
    // Views add up: 2 are not enough for this cue, and 1 more makes the 3 it needs.
    EXPECT_TRUE(Quindle::CueDatas::Instance().WatchVideo(threeVideos, 1));
    EXPECT_EQ(Quindle::CueConfigs::Instance().GetCueByType(Quindle::CueType::VIDEO).size(), 3u);

    // The conversion belongs to loading, so the game has to start again to carry it out.
    Restart();
    LoadGame();
    EXPECT_EQ(UserDatas::Instance().Balance(BoosterType::COIN), 11000);
}

TEST_F(LegacyRecordsTest, TheStreakGrowsOnlyOnTheVeryNextDay) {
    constexpr qint64 kDay = 24 * 3600;
    Quindle::UserDailyRewardData daily;
    // Each pair gives the days skipped after a claim and the streak then expected: the next day
    // twice gives 1 and 2, and a gap of two days resets it to 0.
    for (const auto& [daysLater, streak] : {std::pair{1, 1}, {1, 2}, {2, 0}}) {
        daily.ClaimReward();
        // A second claim on the same day is not offered; the clock has to move first.
        EXPECT_FALSE(daily.IsDailyReward());
        SkipTime(daysLater * kDay);
        EXPECT_TRUE(daily.IsDailyReward());
        EXPECT_EQ(daily.DayStreak, streak);
    }
}
