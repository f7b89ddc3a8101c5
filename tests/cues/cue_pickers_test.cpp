/*
 * Checks which cues the random pickers and the sorter of the cue manager may return for a given
 * country, purse and set of cards and levels. A test first shapes the player's state through the
 * fixture, then queries the manager. Random picks are either surveyed over many draws and compared
 * as a whole, or made predictable by leaving few candidates.
 */
#include <map>
#include <set>

#include "cue_fixture.h"

namespace {

class CuePickersTest : public CueFixture {
protected:
    static constexpr int kDraws = 1000;
    using Levels = std::map<QString, std::set<int>>;

    /// The levels at which each cue turns up.
    template <class Picker>
    static Levels Survey(Picker pick) {
        Levels seen;
        for (int draw = 0; draw < kDraws; ++draw) {
            // A draw that yields nothing adds no entry, so a picker that never returns a cue gives
            // an empty map.
            if (const std::optional<CueData> cue = pick()) seen[cue->id].insert(cue->level);
        }
        return seen;
    }
};

TEST_F(CuePickersTest, BotsPlayJustAboveThePlayerOrWithARegionsCue) {
    UserInfo::Instance().SetCountryCode("VN");
    // VN and DE are maxed out here yet still expected at levels 1 to 5, while FR, which is not,
    // must stay away.
    MaxOutAllBut({"default", "bamboo", "aurora", "carnival", "FR"});
    RaiseTo(Cue("bamboo"), 3);
    const std::set anyLevel{1, 2, 3, 4, 5};
    EXPECT_EQ(Survey([] { return Cues().GetCueForRandomBot("de"); }),
              (Levels{{"default", {2}}, {"bamboo", {4}}, {"VN", anyLevel}, {"DE", anyLevel}}));
}

TEST_F(CuePickersTest, ABotWithoutCandidatesGetsTheStarterCue) {
    UserInfo::Instance().SetCountryCode("AQ");
    MaxOutAllBut({});
    EXPECT_EQ(Cues().GetStatsOfRandomCueForBot("AQ").sprCue, "Art/Cues/default");
    // The bot's level 1 is its own: the player's starter cue has just been raised to 5.
    EXPECT_EQ(Cues().GetBotCue()->level, 1);
    EXPECT_EQ(Cue("default").level, 5);
}

TEST_F(CuePickersTest, TrialsOfferWhatThePlayerCanNearlyAfford) {
    UserInfo::Instance().SetCountryCode("VN");
    Purse(BoosterType::COIN) = 4000;
    // With 99 cards apiece, these cues are not held back by cards, so what separates them is the
    // rest of the offer's conditions.
    for (const char* id : {"bamboo", "copperhead", "aurora", "FR"}) Cue(id).cards = 99;
    Cue("cherry_wood").cards = 1;
    EXPECT_EQ(Survey([] { return Cues().GetCueForUserTrial(); }), (Levels{{"bamboo", {2, 3}}, {"VN", {4}}}));
}

TEST_F(CuePickersTest, TheCardShopSellsOnlyCardsThatHelp) {
    RaiseTo(Cue("bamboo"), 5);
    for (int draw = 0; draw < 100; ++draw) {
        const CueList cues = Cues().QueryCuesForShopCard(5);
        ASSERT_EQ(cues.size(), 5u);
        for (const CueData* cue : cues) {
            EXPECT_FALSE(cue->IsMaxLevel() || cue->config->isHide);
            EXPECT_TRUE(cue->config->tier != CueTier::Country && cue->config->tier != CueTier::Event);
        }
    }
    MaxOutAllBut({});
    EXPECT_TRUE(Cues().QueryCuesForShopCard(5).empty());
}

TEST_F(CuePickersTest, OffersPreferHiddenCues) {
    MaxOutAllBut({"aurora", "kraken"});
    EXPECT_EQ(Cues().GetRandomCardId(CueTier::Legendary, CueKind::NotUnlocked, false), "kraken");
    for (const char* expected : {"aurora", "kraken"}) {
        EXPECT_EQ(Cues().GetRandomCueForPackage(), expected);
        Cues().WinCue(expected);
    }
    EXPECT_EQ(Cues().GetRandomCueForPackage(), "");
}

TEST_F(CuePickersTest, LaterSortKeysBreakTies) {
    using enum CueManager::SortType;
    UserInfo::Instance().SetCountryCode("VN");
    Cue("FR").cards = 2;
    Cue("bamboo").cards = 1;
    const auto sorted = [](const std::vector<CueManager::SortType>& keys) {
        return IdsOf(CueManager::SortDataComplex({&Cue("VN"), &Cue("FR"), &Cue("bamboo"), &Cue("AR")}, keys)).join(' ');
    };
    EXPECT_EQ(sorted({}), "VN FR bamboo AR");
    // FR, VN and AR tie on price, so FR's two cards bring it forward; VN and AR then keep their
    // input order.
    EXPECT_EQ(sorted({PriceUp, CardsHaveDown}), "bamboo FR VN AR");
    EXPECT_EQ(sorted({Country}), "VN AR bamboo FR");
    EXPECT_EQ(sorted({CardsRatioDown, Country}), "VN AR FR bamboo");
}

}  // namespace
