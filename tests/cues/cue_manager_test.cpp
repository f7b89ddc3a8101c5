/*
 * Checks the rules for buying, upgrading and winning cues, and how saved collections are read
 * back. Tests set levels, cards and money through the fixture, act through `CueManager`, and
 * compare the records afterwards. The last two load handwritten saves, in which the list a cue
 * stands in may disagree with its level.
 */
#include "cue_fixture.h"
#include "player_data/save/game_data_manager.h"
#include "progression/achievements/achievement_datas.h"

namespace {

using CueManagerTest = CueFixture;

TEST_F(CueManagerTest, ANewPlayerOwnsTheStarterCueOnly) {
    EXPECT_EQ(IdsOf(Cues().GetDatasByKindExtend(CueKind::Unlocked)), QStringList{"default"});
    EXPECT_EQ(Cues().GetDatasByKindExtend(CueKind::All).size(), ShopCueConfigs::Instance().configs.size());
    // `Unlocked` covers `UnlockedNonMaxed` and `Maxed` together. Cues are filed under those two,
    // so only the extended lookup finds any.
    EXPECT_TRUE(Cues().GetDatasByKind(CueKind::Unlocked).empty());
    EXPECT_EQ(Cues().CurrentCueStats().sprCue, "Art/Cues/default");
}

TEST_F(CueManagerTest, LevelRowsConvertToShotValuesWithoutClamping) {
    const CueStats top =
        CueStats::CreateForRealUsing({.powerStrength = 10, .aimLength = 10, .spin = 10, .time = 10}, {});
    EXPECT_EQ(top, (CueStats{.powerStrength = 2, .aimLength = 145, .spin = 6, .time = 10}));
    EXPECT_EQ(CueStats::CreateForRealUsing({}, {}), CueStats::CreateBasic());
    // Past the top row the value goes on growing: 12 gives 2.16, where 10 gives 2.
    EXPECT_FLOAT_EQ(CueStats::CreateForRealUsing({.powerStrength = 12}, {}).powerStrength, 2.16f);
}

TEST_F(CueManagerTest, BuyingAndUpgradingCostEachRowOnceAndSurviveARestart) {
    CueData& cue = Cue("bamboo");
    for (const CueStats& row : cue.config->statsPerLevels) {
        // The purse holds the price and 7 more, and the cards are exactly those required. What is
        // left shows that each row was charged once and in full. The first row buys the cue and
        // the others upgrade it.
        Purse(BoosterType::COIN) = row.price + 7;
        Cues().AddCard(cue.id, row.cardsRequired);
        if (cue.level == 0)
            Cues().BuyCue(cue);
        else
            Cues().UpgradeCue(cue);
        EXPECT_EQ(cue.CurrentStats(), row);
        EXPECT_EQ(cue.cards, 0);
        EXPECT_EQ(Purse(BoosterType::COIN), 7);
    }
    EXPECT_EQ(AchievementDatas::Instance().GetMission(MissionID::BUY_CUE)->step, 1);
    // The cards of all five rows, 95 in total, count as used, while only the first row counts as a
    // purchase.
    EXPECT_EQ(AchievementDatas::Instance().GetMission(MissionID::USE_CARD)->step, 5 + 10 + 15 + 25 + 40);

    QString announced;
    Cues().OnCueChanged.Add(Owner(), [&](const CueData& changed) { announced = changed.id; });
    Cues().ChangeCue(cue);
    EXPECT_EQ(announced, "bamboo");

    Restart();
    LoadGame();
    EXPECT_EQ(IdsOf(Cues().GetDatasByKindExtend(CueKind::Unlocked)), (QStringList{"bamboo", "default"}));
    // The kind after loading follows from the top level reached before the restart.
    EXPECT_EQ(Cue("bamboo").kind, CueKind::Maxed);
    EXPECT_EQ(Cues().CurrentCueStats(), CueStats::CreateForRealUsing(Cue("bamboo").FullStats(), *Cue("bamboo").config));
}

TEST_F(CueManagerTest, ARefusalNamesItsReasonAndTakesNothing) {
    constexpr qint64 kPlenty = 100'000'000;
    const auto buy = &CueManager::BuyCue, upgrade = &CueManager::UpgradeCue;
    // Each case sets up one reason for refusal, in places by a single unit, such as 4 cards where
    // 5 are needed. Levels are only ever raised, so cases for the same cue must stand in order of
    // rising level.
    const struct {
        decltype(buy) action;
        const char* id;
        int level;
        qint64 cards, money;
        const char* reason;
    } cases[] = {
        {buy, "challenger", 0, 0, kPlenty, "CUE_CANT_BE_BOUGHT"},
        {buy, "default", 1, 99, kPlenty, "CUE_CANT_BE_BOUGHT"},
        {buy, "bamboo", 0, 4, 0, "CUE_NOT_ENOUGH_CARDS"},
        {buy, "bamboo", 0, 5, 3999, "CUE_NOT_ENOUGH_MONEY"},
        {buy, "kraken", 0, 99, 1, "CUE_NOT_ENOUGH_CASH"},
        {upgrade, "bamboo", 0, 99, kPlenty, "CUE_CANT_UPGRADE"},
        {upgrade, "bamboo", 1, 9, kPlenty, "CUE_NOT_ENOUGH_CARDS"},
        {upgrade, "bamboo", 1, 10, 1, "CUE_NOT_ENOUGH_MONEY"},
        {upgrade, "bamboo", 5, 0, kPlenty, "CUE_MAX_LEVEL"},
    };
    for (const auto& [action, id, level, cards, money, reason] : cases) {
        CueData& cue = Cue(id);
        if (level > 0) RaiseTo(cue, level);
        // Set after `RaiseTo`, which changes the cards itself.
        cue.cards = cards;
        Purse(BoosterType::COIN) = Purse(BoosterType::CASH) = money;
        // Both callbacks append to the same text, so a second answer, or a success beside a
        // refusal, would show up as well.
        QString answer;
        (Cues().*action)(cue, {Owner(), [&] { answer += "success"; }},
                         {Owner(), [&](const QString& code) { answer += code; }});
        EXPECT_EQ(answer, reason);
        EXPECT_EQ(std::tuple(cue.level, cue.cards, Purse(BoosterType::COIN), Purse(BoosterType::CASH)),
                  std::tuple(level, cards, money, money));
    }
}

TEST_F(CueManagerTest, AWonCueKeepsItsCardsAndIsNeverSetBack) {
    CueData& cue = Cue("kraken");
    Cues().AddCard(cue.id, 7);
    Cues().WinCue(cue.id);
    EXPECT_EQ(cue.level, 1);
    RaiseTo(cue, 3);
    // Winning a cue that is already owned reports an error and leaves level 3 as it was, instead
    // of starting again at 1.
    Cues().WinCue(cue.id);
    ExpectError("CueDatas:BuyCue failed - cue is null");
    EXPECT_EQ(cue.level, 3);
    // The 7 cards outlast both the win and the upgrades, since `RaiseTo` adds the cards that its
    // upgrades use.
    EXPECT_EQ(cue.cards, 7);
}

TEST_F(CueManagerTest, AnOldSaveGainsNewCuesAndKeepsRetiredOnesOutOfSight) {
    // "default" stands in two lists, locked at level 0 and owned at level 2, and the owned entry
    // must count. "retired" has no config, yet it is the cue in use, so the game has to fall back
    // on "default".
    StartFromSave(R"({"userDatas": {"cueDatas": {"currentCueId": "retired", "listsCue": [
        {"kind": 1, "datas": [{"id": "default", "level": 0, "cards": 0, "kind": 1}]},
        {"kind": 2, "datas": [{"id": "retired", "level": 3, "cards": 9, "kind": 2},
                              {"id": "default", "level": 2, "cards": 0, "kind": 2},
                              {"id": "carnival", "level": 1, "cards": 0, "kind": 2}]},
        {"kind": 4, "datas": []}]}}})");
    ExpectError("ShopCueConfigs GetConfig NOT FOUND: retired");

    EXPECT_EQ(IdsOf(Cues().GetDatasByKindExtend(CueKind::All)),
              (QStringList{"default", "carnival", "challenger", "comet_trail", "victory_laurel"}));
    EXPECT_EQ(Cue("default").level, 2);
    EXPECT_EQ(Cues().CurrentCueStats().sprCue, "Art/Cues/default");
    SaveGame();
    // A retired cue is hidden from the collection but written back unchanged, so its level and
    // cards are not lost.
    EXPECT_TRUE(SavedText().contains(R"({"id":"retired","level":3,"cards":9,"kind":2})"));
}

// Each cue of the catalogue has five levels here; the save comes from a release where some had more or fewer.
TEST_F(CueManagerTest, ASavedLevelThatItsListRulesOutIsSettledOnLoad) {
    // The list decides whether a cue is owned, and the level then decides between the two owned
    // lists. "bamboo" is listed as locked and drops from 3 to 0, and "blue_chalk" is listed as
    // owned and rises from 0 to 1. "old_oak" at 2 leaves the maxed list, "maple_leaf" at 5 joins
    // it, and "cherry_wood" is cut from 9 to 5.
    StartFromSave(R"({"userDatas": {"cueDatas": {"currentCueId": "default", "listsCue": [
        {"kind": 1, "datas": [{"id": "bamboo", "level": 3, "cards": 4, "kind": 1}]},
        {"kind": 2, "datas": [{"id": "default", "level": 1, "cards": 0, "kind": 2},
                              {"id": "maple_leaf", "level": 5, "cards": 6, "kind": 2},
                              {"id": "blue_chalk", "level": 0, "cards": 0, "kind": 2}]},
        {"kind": 4, "datas": [{"id": "old_oak", "level": 2, "cards": 0, "kind": 4},
                              {"id": "cherry_wood", "level": 9, "cards": 0, "kind": 4}]}]}}})");

    EXPECT_EQ(IdsOf(Cues().GetDatasByKind(CueKind::NotUnlocked)).first(), "bamboo");
    EXPECT_EQ(IdsOf(Cues().GetDatasByKind(CueKind::UnlockedNonMaxed)),
              (QStringList{"default", "blue_chalk", "old_oak"}));
    EXPECT_EQ(IdsOf(Cues().GetDatasByKind(CueKind::Maxed)), (QStringList{"cherry_wood", "maple_leaf"}));
    const struct {
        const char* id;
        int level;
        CueKind kind;
    } settled[] = {
        {"bamboo", 0, CueKind::NotUnlocked},       {"blue_chalk", 1, CueKind::UnlockedNonMaxed},
        {"old_oak", 2, CueKind::UnlockedNonMaxed}, {"maple_leaf", 5, CueKind::Maxed},
        {"cherry_wood", 5, CueKind::Maxed},
    };
    for (const auto& [id, level, kind] : settled) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Cue(id).level, level);
        EXPECT_EQ(Cue(id).kind, kind);
    }
    // Only the level is settled; the saved cards stay.
    EXPECT_EQ(Cue("bamboo").cards, 4);
    EXPECT_EQ(Cues().CheckCanUpgrade(Cue("maple_leaf")).reason, CueManager::Reason::CUE_MAX_LEVEL);

    // A cue moved out of the maxed list must be able to go on upgrading, here from 2 to 3.
    CueData& oak = Cue("old_oak");
    Purse(BoosterType::COIN) = oak.UpgradePrice();
    Cues().AddCard(oak.id, oak.RequirementCard());
    Cues().UpgradeCue(oak);
    EXPECT_EQ(oak.level, 3);
}

}  // namespace
