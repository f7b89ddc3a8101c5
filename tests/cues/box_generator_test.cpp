/*
 * Checks how prize boxes are filled, from cutting an amount into piles to granting the finished
 * items. The statistical tests open thousands of boxes through `OpenMany` and compare how often
 * each outcome turns up with the weights in the config tables. The generator works on a
 * `CueSnapshot` and a credit record passed in, so these tests can drive it directly.
 * `GiftContentManager` delivers its packs later, so the tests of prepared packs wait for a result
 * before they look at it.
 */
#include "cues/boxes/box_generator.h"

#include <cmath>
#include <thread>

#include "cue_fixture.h"
#include "cues/boxes/gift_content_manager.h"
#include "progression/achievements/achievement_datas.h"

namespace {

using Pack = GiftManager::GiftItemPack;

TEST(GiftSplittersTest, CoinsAreCutIntoPiles) {
    // The piles come in ascending order and need not add up to the amount: 12345 with 4 gives 2000
    // + 5000 + 5000 = 12000. The second number is no exact count either, as 300000 with 2 gives
    // three piles. An amount of 400 gives nothing for two piles, but a single pile is lifted to
    // 500, and a million in one pile is held to 100000.
    const std::tuple<qint64, int, std::vector<qint64>> cases[] = {
        {10000, 3, {1000, 4000, 5000}},
        {6000, 3, {1000, 1000, 4000}},
        {50000, 5, {1000, 4000, 5000, 10000, 30000}},
        {12345, 4, {2000, 5000, 5000}},
        {1400, 3, {500, 500}},
        {300000, 2, {100000, 100000, 100000}},
        {400, 2, {}},
        {400, 1, {500}},
        {1000000, 1, {100000}},
        {5000, 0, {}},
    };
    for (const auto& [amount, count, piles] : cases)
        EXPECT_EQ(CoinGiftItem::SplitCoinPack(amount, count), piles) << amount;
}

TEST(GiftSplittersTest, CardsAreCutIntoPiles) {
    // What does not fit a pile size is dropped: 50 with 6 gives 3 + 5 + 10 + 30 = 48. With 2, no
    // more than two piles of at most 30 come out, so 89 and 5000 both end at 60.
    const std::tuple<qint64, int, std::vector<int>> cases[] = {
        {26, 6, {3, 3, 10, 10}},
        {26, 2, {10, 10}},
        {50, 6, {3, 5, 10, 30}},
        {100, 6, {3, 5, 30, 30, 30}},
        {15, 2, {3, 10}},
        {30, 2, {20}},
        {10, 2, {5, 5}},
        {5, 2, {3}},
        {2, 2, {}},
        {89, 2, {30, 30}},
        {90, 2, {30, 30}},
        {5000, 2, {30, 30}},
    };
    for (const auto& [amount, count, piles] : cases)
        EXPECT_EQ(CueCardGiftItem::CutPiles(amount, count), piles) << amount;
}

/// Counts draws by their outcome, to compare them with the weights they were drawn by.
template <class Key>
class Frequencies {
public:
    void Add(Key key) { ++counts_[key], ++total_; }

    // Weights need not add up to 1, as they are divided by their sum first. Looking up a key that
    // was never drawn yields a count of 0, so an outcome that fails to appear is compared like the
    // others.
    void ExpectToMatch(const std::map<Key, double>& weights) {
        constexpr double kStandardDeviations = 4;
        double sum = 0;
        for (const auto& [key, weight] : weights) sum += weight;
        // Without draws the expected count and the tolerance would both be 0 and every comparison
        // would pass, so an empty tally has to fail here.
        ASSERT_GT(total_, 0);
        for (const auto& [key, weight] : weights) {
            const double share = weight / sum;
            // The tolerance is four standard deviations of a binomial count. For a share of 0.25
            // in 10000 draws, 2500 are expected and the deviation is about 43, so counts within
            // about 173 pass. A share of 1 has no tolerance at all.
            EXPECT_NEAR(counts_[key], total_ * share, kStandardDeviations * std::sqrt(total_ * share * (1 - share)))
                << int(key);
        }
    }

private:
    std::map<Key, int> counts_;
    int total_ = 0;
};

class BoxGeneratorTest : public CueFixture {
protected:
    static constexpr int kBoxes = 10'000;

    static GiftContentManager& Boxes() { return GiftContentManager::Instance(); }
    static const GiftContentData& Table() { return GiftBoxConfigs::Instance().data; }

    /// Opens many boxes against the same collection, and checks that each can be shown and granted.
    static std::vector<Pack> OpenMany(const GiftBoxConfig& box) {
        // One snapshot serves all the boxes, while the credits carry over: each generator is built
        // from what `ApplyCredits` left after the box before.
        const CueSnapshot cues = CueSnapshot::Take();
        const GiftBoxConfigs& table = GiftBoxConfigs::Instance();
        UserGiftData credits;
        std::vector<Pack> packs;
        // Stopping at the first failure keeps one fault from being reported thousands of times.
        // `HasFailure` covers the whole test so far, so after an earlier failure this returns no
        // packs at all.
        while (packs.size() < kBoxes && !HasFailure()) {
            BoxGenerator generator(box.typeBox, table, cues, credits);
            generator.Generate();
            generator.ApplyCredits(credits);
            // A generator without a result adds an empty pack, which `ExpectSound` then reports.
            packs.push_back(generator.Result().value_or(Pack()));
            ExpectSound(packs.back(), box);
        }
        return packs;
    }

    static void ExpectSound(const Pack& pack, const GiftBoxConfig& box) {
        ASSERT_FALSE(pack.datas.empty());
        EXPECT_LE(std::ssize(pack.datas), box.numSlot + 1);
        for (const GiftItemData& item : pack.datas) {
            EXPECT_GT(item.amount, 0);
            if (item.booster == BoosterType::COIN) continue;
            ASSERT_TRUE(item.cueData);
            EXPECT_FALSE(item.cueData->IsMaxLevel());
            // A cue the player does not own yet must be neither hidden nor of the Country tier.
            // Owned cues of those sorts may still receive cards.
            if (item.cueData->level == 0) {
                EXPECT_FALSE(item.cueData->config->isHide || item.cueData->config->tier == CueTier::Country);
            }
            if (item.booster == BoosterType::CUE) {
                // A whole cue is given only when it is not owned yet, and only as the last item,
                // behind a video. Comparing addresses tests the position, which comparing values
                // would not.
                EXPECT_TRUE(item.cueData->level == 0 && pack.isWatchVideo && &item == &pack.datas.back());
            }
        }
    }
};

TEST_F(BoxGeneratorTest, ANewPlayersPrizesComeAsOftenAsTheirWeightsSay) {
    for (const GiftBoxConfig& box : Table().boxConfigs) {
        SCOPED_TRACE(int(box.typeBox));
        Frequencies<BoosterType> kinds;
        Frequencies<CueTier> cueTiers;
        for (const Pack& pack : OpenMany(box)) {
            // `ExpectSound` has already failed an empty pack, and `back()` must not be called on
            // one.
            if (pack.datas.empty()) return;
            const GiftItemData& last = pack.datas.back();
            kinds.Add(last.booster);
            if (last.booster == BoosterType::CUE) cueTiers.Add(last.cueData->config->tier);
        }

        // A prize's `value` works as an inverse weight: 2 gives 0.5 and 4 gives 0.25, so the first
        // comes twice as often.
        std::map<BoosterType, double> kindWeights;
        for (const GiftContent& kind : box.giftConfig.giftList)
            kindWeights[kind.booster.type] = 1.0 / double(kind.value);
        kinds.ExpectToMatch(kindWeights);
        std::map<CueTier, double> tierWeights;
        // The box's tiers and the general rates are paired by index, so both lists must keep the
        // same order.
        for (size_t i = 0; i < box.CueDic.size(); ++i)
            tierWeights[box.CueDic[i].tierID] = box.CueDic[i].rate / Table().rateCue[i].rate;
        cueTiers.ExpectToMatch(tierWeights);
    }
}

TEST_F(BoxGeneratorTest, CardTiersComeAsOftenAsTheirRatesSayWhileNoneRunsOut) {
    // Owning every cue at level 1 leaves each tier with cues that can still take cards, so no
    // tier's share should pass to another.
    for (CueData* cue : Cues().GetDatasByKind(CueKind::NotUnlocked)) RaiseTo(*cue, 1);
    for (const GiftBoxConfig& box : Table().boxConfigs) {
        SCOPED_TRACE(int(box.typeBox));
        Frequencies<CueTier> tiers;
        for (const Pack& pack : OpenMany(box)) {
            for (const GiftItemData& item : pack.datas) {
                // Coins carry no cue and are left out. Each pile of cards counts once, whatever
                // its size.
                if (item.cueData) tiers.Add(item.cueData->config->tier);
            }
        }
        std::map<CueTier, double> weights;
        for (const auto& [tier, rate] : box.cueCardDic) weights[tier] = rate;
        tiers.ExpectToMatch(weights);
    }
}

TEST_F(BoxGeneratorTest, ANearlyCompleteCollectionGetsItsLastCardsAndThenCoins) {
    // "default" is now the one cue that can take cards, so a pack either holds one pile for it or
    // none.
    MaxOutAllBut({"default"});
    for (const GiftBoxConfig& box : Table().boxConfigs) {
        SCOPED_TRACE(int(box.typeBox));
        Frequencies<bool> heldCards;
        for (const Pack& pack : OpenMany(box)) {
            heldCards.Add(std::ranges::count(pack.datas, &Cue("default"), &GiftItemData::cueData) == 1);
        }
        std::map<bool, double> weights;
        // Adding up puts every kind other than cards under `false`. With values 2 for cards and 4
        // each for two other kinds, both sides weigh 0.5.
        for (const GiftContent& kind : box.giftConfig.giftList)
            weights[kind.booster.type == BoosterType::CUE_CARD] += 1.0 / double(kind.value);
        heldCards.ExpectToMatch(weights);
    }
    // With every cue at its top level, `ExpectSound` lets nothing but coins through, so the checks
    // inside `OpenMany` are the whole test here.
    MaxOutAllBut({});
    OpenMany(Table().boxConfigs.front());
}

TEST_F(BoxGeneratorTest, TheCreditKeepsPayoutsAtTheirBase) {
    CoinAmountManager coins(GiftAmountData{});
    qint64 paid = 0;
    for (int box = 1; box <= 1000; ++box) {
        const qint64 amount = coins.CalculateAmount(10000, 6);
        paid += amount;
        ASSERT_EQ(amount % 500, 0);
        // The credit is what the base would have paid so far minus what was paid. If the first box
        // pays 12000, the credit is -2000. It has to stay within 4000 over all thousand boxes, so
        // differences cannot pile up.
        ASSERT_EQ(coins.CreditGained(), box * 10000 - paid);
        ASSERT_LE(std::abs(coins.CreditGained()), 4000);
    }
    for (int box = 0; box < 100; ++box) {
        // Each pass builds new managers, so every draw starts from the same credit. A player
        // already paid 30 too much must not get more than the base of 100.
        EXPECT_LE(GiftAmountManager({.LastCredit = -30}).CalculateAmount(100, 1), 100);
        EXPECT_GE(CoinAmountManager(GiftAmountData{}).CalculateAmount(2000, 8), 2500);
    }
}

// A hand-stepped world waits for its workers, so this starts threads of its own for a thread sanitizer to watch.
TEST_F(BoxGeneratorTest, WorkersAreUndisturbedByChangesToTheCollection) {
    for (CueData* cue : Cues().GetDatasByKind(CueKind::NotUnlocked)) {
        // The threads join when this vector goes out of scope, so each round ends before the next
        // cue is touched.
        std::vector<std::jthread> workers;
        for (const GiftBoxConfig& box : Table().boxConfigs) {
            // The snapshot and the credits are handed over on this thread, before the collection
            // changes. Each worker then runs on its own copy of the generator.
            BoxGenerator generator(box.typeBox, GiftBoxConfigs::Instance(), CueSnapshot::Take(),
                                   UserGiftData::Instance());
            workers.emplace_back([generator]() mutable {
                generator.Generate();
                EXPECT_TRUE(generator.Result());
            });
        }
        RaiseTo(*cue, 3);
        Boxes().TakeGift(BoosterType::BOX_RARE);
    }
}

TEST_F(BoxGeneratorTest, APreparedPackWaitsToBeCollectedAndItsCreditIsSaved) {
    for (const GiftBoxConfig& box : Table().boxConfigs) Boxes().PrepareGift(box.typeBox);
    for (const GiftBoxConfig& box : Table().boxConfigs) {
        ASSERT_TRUE(WaitUntil([&] { return Boxes().GetCachedBoxContent(box.typeBox).has_value(); }));
        EXPECT_EQ(Boxes().GetCachedBoxContent(box.typeBox)->boxType, box.typeBox);
        Boxes().ClearCachedBoxContent(box.typeBox);
        EXPECT_FALSE(Boxes().GetCachedBoxContent(box.typeBox));
    }
    const QByteArray credits = ToJson(UserGiftData::Instance());
    // Credits still at their defaults would make the comparison after the restart prove nothing.
    EXPECT_NE(credits, ToJson(UserGiftData()));
    Restart();
    LoadGame();
    EXPECT_EQ(ToJson(UserGiftData::Instance()), credits);
}

TEST_F(BoxGeneratorTest, AFailedGenerationLeavesNoPackAndSaysWhy) {
    Boxes().PrepareGift(BoosterType::CASH);
    // The log entry shows that the generation has ended. Looking at the cache any sooner could
    // find it empty only because the work was still going on.
    ASSERT_TRUE(WaitUntil([] { return !Boxes().FailureLog().isEmpty(); }));
    ExpectError("ERROR NULL PRIZE");
    EXPECT_FALSE(Boxes().GetCachedBoxContent(BoosterType::CASH));
}

TEST_F(BoxGeneratorTest, GrantsArriveAtOnceAndAreReportedOnceOnCommit) {
    const auto progress = [](int id) { return AchievementDatas::Instance().GetMission(id)->step; };
    Purse(BoosterType::COIN) = Purse(BoosterType::CASH) = 0;
    Pack pack({{BoosterType::COIN, 500}, {BoosterType::CASH, 3}, {BoosterType::COIN, 1500}});
    pack.datas.push_back({BoosterType::CUE_CARD, 5, &Cue("bamboo")});
    pack.datas.push_back({BoosterType::CUE, 1, &Cue("kraken")});
    std::ranges::for_each(pack.datas, GiftManager::TakeGiftItemData);
    EXPECT_EQ(Purse(BoosterType::COIN), 2000);
    EXPECT_EQ(Purse(BoosterType::CASH), 3);
    EXPECT_EQ(Cue("bamboo").cards, 5);
    EXPECT_EQ(Cue("kraken").level, 1);

    // Read after the grants and before the commit, so the rise of 500 + 1500 = 2000 is the
    // commit's doing. The second commit must add nothing.
    const qint64 earned = progress(MissionID::EARN_COIN);
    GiftManager::CommitGiftMissionAchievement();
    GiftManager::CommitGiftMissionAchievement();
    EXPECT_EQ(progress(MissionID::EARN_COIN), earned + 2000);
    EXPECT_EQ(progress(MissionID::COLLECT_CUE_CARD), 5);
}

}  // namespace
