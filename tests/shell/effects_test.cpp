/*
 * Exercises amounts that float up, pictures that fly to a target, and counters that run towards a
 * value. Flying pictures are the active children of FxHelper, and the inactive ones wait there for
 * reuse, so the total shows whether a pool has grown. Each burst gets time to land before the next
 * begins, because pictures still in flight would change both the counts and the scales that are
 * read.
 */
#include "platform/ui/picture.h"
#include "player_data/widgets/user_booster_top_ui.h"
#include "shell/effects/coin_fx.h"
#include "shell/effects/fx_helper.h"
#include "support/game_test.h"

namespace {

class EffectsTest : public GameTest {
protected:
    Callback<> Note(const QString& word) {
        return {Owner(), [this, word] { notes << word; }};
    }

    /// The pictures of the fly-to pools, and how many of them are in flight.
    static std::pair<int, int> FlyingOfAll() {
        const std::vector<Picture*> pictures = FxHelper::Instance().Children<Picture>();
        const auto flying = std::ranges::count_if(pictures, [](const Picture* picture) { return picture->IsActive(); });
        return {int(flying), int(pictures.size())};
    }

    QStringList notes;
};

TEST_F(EffectsTest, AFloatingAmountShowsItsSignAndRisesOnceAtATime) {
    LoadEmptyScene();
    auto* fx = World::Instantiate<CoinFX>("Kit/KitCoinFx", World::Current().Scene());
    // Dots group the thousands. Only an amount above zero gets the yellow plus, so zero is shown
    // as a gray "-0".
    const std::pair<qint64, const char*> texts[] = {
        {2500, "<color=yellow>+2.500</color>"},
        {-1500, "<color=gray>-1.500</color>"},
        {0, "<color=gray>-0</color>"},
    };
    for (const auto& [money, text] : texts) {
        fx->CoinFx(money);
        EXPECT_EQ(fx->txtMoney->Text(), text);
    }

    fx->CoinFx(100, Note("first"));
    Wait(0.5f);
    // This call cuts into the first rise: the panel starts again from height 0, and the first
    // callback is dropped instead of running late.
    fx->CoinFx(200, Note("second"));
    EXPECT_EQ(fx->panel->LocalPosition().y(), 0);
    Wait(1.1f);
    EXPECT_EQ(notes.join(' '), "second");
    EXPECT_FALSE(fx->panel->IsActiveSelf());
}

TEST_F(EffectsTest, AGrantFliesAsManyPicturesAsItsKindAllowsAndThePoolsOnlyGrow) {
    using enum BoosterType;
    StartPlayer();
    GoHome();
    Wait(1);
    const int filled = FlyingOfAll().second;
    EXPECT_EQ(filled, 31 + 6);

    const Node* from = World::Current().Scene();
    // Each row pairs a grant with the pictures it may fly. Small amounts fly one for one, as 3
    // boxes do, while 12 boxes stop at 5 and 900 coins at 10.
    const std::pair<BoosterCommodity, int> grants[] = {
        {{BOX_RARE, 3}, 3}, {{BOX_RARE, 12}, 5}, {{CASH, 40}, 5}, {{COIN, 900}, 10}, {{VIDEO, 1}, 0}};
    for (const auto& [grant, pictures] : grants) {
        FxHelper::Instance().ShowBoosterEffectV2(grant, from, 0.1f, Note("landed"));
        EXPECT_EQ(FlyingOfAll().first, pictures) << int(grant.type) << " " << grant.value;
        Wait(2);
        EXPECT_EQ(FlyingOfAll().first, 0);
    }
    // The video grant flies nothing, yet its callback has to run like the others, or whoever waits
    // for the landing would wait forever.
    EXPECT_EQ(notes.size(), std::ssize(grants));
    EXPECT_EQ(FlyingOfAll().second, filled);

    // Four bursts of 10 need 40 coins at once. The total grows by 9, so 31 coins were there
    // before, and the new ones stay after landing.
    for (int burst = 0; burst < 4; ++burst) FxHelper::Instance().ShowCoinEffectV2(from, from, 10, 0.1f);
    EXPECT_EQ(FlyingOfAll(), std::pair(40, filled + 9));
    Wait(3);
    EXPECT_EQ(FlyingOfAll(), std::pair(0, filled + 9));
}

TEST_F(EffectsTest, ACoinOrBoxBurstGrowsFromTheScaleItsPicturesCameBackWith) {
    StartPlayer();
    GoHome();
    Wait(1);
    const Node* from = World::Current().Scene();
    // Returns 0 when nothing is flying, which fails the comparisons below instead of passing
    // unnoticed.
    const auto scaleOfFlying = [] {
        for (const Picture* picture : FxHelper::Instance().Children<Picture>())
            if (picture->IsActive()) return picture->LocalScale().x();
        return 0.0f;
    };
    // Reads the scale one step into the burst, then waits until the pictures are back so that the
    // next burst can reuse them.
    const auto firstFrameOf = [&](const std::function<void()>& burst) {
        burst();
        Step();
        const float scale = scaleOfFlying();
        Wait(3);
        return scale;
    };
    // Spread bursts leave every coin at 0.75, cash pictures at 0.9.
    auto& fx = FxHelper::Instance();
    // The count of 31 takes in the whole coin pool, so whichever coins the next burst draws, they
    // come back at 0.75.
    firstFrameOf([&] { fx.ShowCoinEffectWithOffset(from, from, 1, 1, 31, 0); });
    EXPECT_NEAR(firstFrameOf([&] { fx.ShowCoinEffectV2(from, from, 10, 0); }), 0.76f, 0.02f);
    firstFrameOf([&] { fx.ShowBoosterEffectV2(BoosterType::CASH, from, from, 6, 0); });
    // The boxes begin near the 0.9 that the cash burst left behind, whereas the cash burst after
    // them begins close to 1.
    EXPECT_NEAR(firstFrameOf([&] { fx.ShowBoxEffectV2({BoosterType::BOX_RARE, 1}, from, from, 6, 0); }), 0.89f, 0.02f);
    EXPECT_NEAR(firstFrameOf([&] { fx.ShowBoosterEffectV2(BoosterType::CASH, from, from, 6, 0); }), 0.99f, 0.02f);
}

TEST_F(EffectsTest, ACounterCountsToItsEndAndANewCountReplacesTheOld) {
    StartPlayer({.coins = 1234567});
    LoadEmptyScene();
    TextCurrency* counter = World::Instantiate<UserBoosterTopUI>("Kit/KitWallet", World::Current().Scene())->txtCoin;
    const auto shown = [counter] { return counter->txtValue->Text(); };
    EXPECT_EQ(shown(), "1.234.567");
    counter->AddValue(500);
    EXPECT_EQ(shown(), "1.235.067");

    // With a single argument the count starts from 0 and ends at 5.000; it does not add to the
    // amount already shown.
    counter->AddValueAnimtion(5000);
    EXPECT_EQ(shown(), "0");
    Wait(1.05f);
    EXPECT_EQ(shown(), "5.000");

    counter->AddValueAnimtion(100, 600, 2);
    EXPECT_EQ(shown(), "100");
    // Halfway through the two seconds the value is 100 + (600 - 100) / 2 = 350, and the tolerance
    // covers the frame in which it is read.
    Wait(1);
    EXPECT_NEAR(counter->Value(), 350, 10);
    counter->AddValueAnimtion(7, 9, 0.5f);
    // Long enough for the replaced count to have finished as well, so a leftover one would show
    // 600 here instead of 9.
    Wait(2);
    EXPECT_EQ(shown(), "9");
}

}  // namespace
