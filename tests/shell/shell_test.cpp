/*
 * Tests shared helpers of the shell: delayed calls, sound, downloaded bundles, number and time
 * texts, vector maths and the spending of coins. The ShellTest cases need a running game, because
 * they depend on passing time, a restart or served requests. The plain TEST cases call their
 * functions directly and need no fixture.
 */
#include <thread>

#include "platform/audio/audio_output.h"
#include "player_data/commodities/booster_commodity.h"
#include "shell/core/invoker.h"
#include "shell/files/asset_bundle_helper.h"
#include "shell/sound/sound_base.h"
#include "shell/sound/sound_manager.h"
#include "shell/utilities/game_utils.h"
#include "shell/utilities/math_tools.h"
#include "support/game_test.h"

namespace {

// Counts its calls; it is a QObject so that a Callback can be bound to it.
struct Tally : QObject {
    int count = 0;
    void Add() { ++count; }
};

using ShellTest = GameTest;

TEST_F(ShellTest, TheInvokerKnowsAnActionAgainAndLosesNone) {
    Tally tally;
    const Callback<> add(&tally, &Tally::Add);
    // The second Invoke comes at 0.6 seconds and moves the call from 1 to 1.6. The count is
    // therefore still 0 at 0.6 + 0.9 = 1.5, and then reaches 1, not 2 or 3: the request from the
    // thread adds nothing while the call is pending.
    Invoker::Invoke(add, 1);
    Wait(0.6f);
    Invoker::Invoke(add, 1);
    // Joined at once, so the request from the other thread has been made before the wait goes on.
    std::jthread([&add] { Invoker::InvokeNotDupplicate(add, 0); }).join();
    Wait(0.9f);
    EXPECT_EQ(tally.count, 0);
    ASSERT_TRUE(WaitUntil([&] { return tally.count == 1; }));

    Invoker::InvokeNotDupplicate(add, 0);
    Invoker::CancelInvoke(add);
    Step();
    EXPECT_EQ(tally.count, 1);
    // Nothing is pending here. Cancelling must not swallow the Invoke that follows, nor may that
    // one run more than once in the three steps.
    Invoker::CancelInvoke(add);
    Invoker::Invoke(add, 0);
    Step(3);
    EXPECT_EQ(tally.count, 2);
}

TEST_F(ShellTest, TheSoundSwitchMutesLoopsAndSurvivesARestart) {
    SoundManager& sound = SoundManager::Instance();
    for (int search = 0; search < 10; ++search) {
        sound.StopSoundLoop("sfx_matching");
        sound.PlayLoop("sfx_matching");
    }
    // Ten rounds of stopping and starting have to reuse one source and not leave ten behind.
    EXPECT_EQ(FindAll<AudioSource>(&sound).size(), 1u);
    sound.OnChangeSounds(false);
    // Muting keeps the loop running at volume 0: the list still holds one entry.
    EXPECT_EQ(static_cast<SilentOutput&>(AudioOutput::Instance()).loopVolumes.values(), QList<float>{0});

    Restart();
    // The manager is fetched anew after the restart instead of through the earlier reference.
    SoundManager::Instance().PlayButtonClick();
    EXPECT_EQ(TimesPlayed("button_click"), 0);
    EXPECT_TRUE(SoundManager::Instance().IsMusic());
}

TEST_F(ShellTest, ABundleIsDownloadedStoredAndFoundAgain) {
    Http::Instance().Serve("http://bundles.test/", [](const HttpRequest& request) {
        // An address containing "empty" answers with success but no body; the others carry a CBOR
        // map with one asset.
        return HttpResponse{200, request.url.contains("empty")
                                     ? QByteArray()
                                     : QCborValue(QCborMap{{"rules", QByteArray("eight")}}).toCbor()};
    });
    const auto obtain = [this](const QString& name, bool cache) {
        // Two levels of absence: an empty optional means no answer yet, while an answer holding a
        // null bundle means that the download failed and gives "none".
        std::optional<AssetBundleHelper::Bundle> answer;
        AssetBundleHelper::Instance().DownLoad("http://bundles.test/" + name, name,
                                               {Owner(), [&](auto bundle) { answer = bundle; }}, cache);
        EXPECT_TRUE(WaitUntil([&] { return answer.has_value(); }));
        return answer && *answer ? (*answer)->GetAssets("rules") : QByteArray("none");
    };
    EXPECT_EQ(obtain("extras", true), "eight");
    EXPECT_EQ(obtain("empty", true), "none");
    ExpectError("NOT DATA BUNDLE");
    Restart();
    EXPECT_EQ(obtain("extras", false), "eight");
}

TEST(GameUtilsTest, WritesAmountsAndCountdowns) {
    using namespace GameUtils;
    // Tails are cut, not rounded: 1099 becomes 1K and 999,999 becomes 999.9K. P is the largest
    // unit, so its number may reach 1000, and negative amounts are written out in full.
    const std::pair<QString, QString> cases[] = {
        {FormatMoney(999), "999"},
        {FormatMoney(1099), "1K"},
        {FormatMoney(999'999), "999.9K"},
        {FormatMoney(1'000'000'000'000'000'000), "1000P"},
        {FormatMoney(-1500), "-1500"},
        {FormatMoneyDot(-100), "-100"},
        {FormatMoneyDot(1'234'567, " "), "1 234 567"},
        {ConvertFloatToTime(-2.5f, "mm':'ss"), "-2s"},
        {ConvertFloatToTime(59.5f, "mm':'ss"), "00:59"},
        {ConvertFloatToTime(90'061, "dd' days 'hh':'mm':'ss"), "01 days 01:01:01"},
    };
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
    EXPECT_EQ(RoundUpValue(1001, 3), 2000);
    // The halfway value 150 stays as it is, while 149 falls to 100 and 151 rises to 200.
    EXPECT_EQ((QList{RoundValue(149, 2), RoundValue(150, 2), RoundValue(151, 2)}), (QList<qint64>{100, 150, 200}));
}

TEST(MathToolsTest, StraightAndVerticalDirectionsGiveTrueValues) {
    const QVector3D direction(0.1f, 0, 0.7f);
    // For parallel vectors the cosine lies at the edge of what acos accepts, and a rounding error
    // beyond 1 would give NaN. The factor 3 shows that length does not matter.
    EXPECT_NEAR(MathTools::AngleBetween(direction, direction * 3), 0, 1e-4);
    EXPECT_NEAR(MathTools::AngleBetween(direction, -direction), 180, 1e-4);
    // Directions along an axis, where a formula built on the slope would divide by zero. The
    // result has length 1 although the input has length 2.
    EXPECT_EQ(MathTools::PerpendicularVector2D({0, 2})[0], QVector2D(-1, 0));
    EXPECT_EQ(MathTools::PerpendicularVector2D({-2, 0})[0], QVector2D(0, 1));
    // Wraps into the range: -30 + 360 = 330.
    EXPECT_EQ(MathTools::Roll(0.0f, 360.0f, -30.0f), 330);
}

TEST(BoosterCommodityTest, OnlyWhatIsThereCanBeSpent) {
    BoosterCommodity coins{BoosterType::COIN, 100};
    EXPECT_FALSE(coins.Use(101));
    EXPECT_FALSE(coins.Use(-1));
    // Spending the full 100 succeeds only if the two refused calls left the amount untouched;
    // accepting -1 would have added a coin.
    EXPECT_TRUE(coins.Use(100));
    EXPECT_EQ(coins.value, 0);
}

}  // namespace
