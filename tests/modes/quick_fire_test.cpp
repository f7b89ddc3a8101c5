/*
 * Plays Quick Fire alone, entered from the home screen, and checks its score, clock, multiplier,
 * racks and result. The tests pot balls through the helpers of ModeTest and then read the seat's
 * data and the texts on the HUD. The clock counts down, so a test that needs a late moment waits
 * until the time left has fallen to a given value. One fixture serves all of them, and each test
 * starts with a fresh round.
 */
#include "match/quick_fire/game_result_quick_fire.h"
#include "match/quick_fire/pool_rule_quick_fire.h"
#include "mode_test.h"
#include "player_data/language/language_manager.h"
#include "progression/achievements/achievement_datas.h"
#include "progression/missions/mission_id.h"

namespace {

class QuickFireTest : public ModeTest {
protected:
    void SetUp() override {
        ModeTest::SetUp();
        EnterFromHome("specialTab", "quickFire");
    }

    QuickFirePlayer& Seat() { return *Find<QuickFirePlayer>(); }
    // A timeout here is recorded as a failure but leaves only this helper; the calling test goes
    // on.
    void WaitForClock(float seconds) {
        ASSERT_TRUE(WaitUntil([&] { return match.Rule().TimeInRound() <= seconds; }, 200));
    }
};

TEST_F(QuickFireTest, AFullStripRaisesTheMultiplierAndOnlyADryShotLowersIt) {
    Pot(Balls(1, 5));
    Wait(1);
    Pot({6, 7});
    // Five balls at 100 make 500 and fill the strip. The next two count 1.5 times, 150 each, so
    // 500 + 300 = 800.
    EXPECT_EQ(Seat().Data().Score, 800);
    EXPECT_EQ(Seat().Data().PlayTime, 190);

    const float before = match.Rule().TimeInRound();
    Pot({0});
    // Potting the cue ball costs time, about 31 off the clock with the shot itself, but leaves the
    // multiplier alone.
    EXPECT_NEAR(match.Rule().TimeInRound(), before - 31, 1);
    EXPECT_EQ(Seat().m_Multiplier->Text(), "1.5x");

    Pot({});
    Pot({});
    EXPECT_EQ(Seat().m_Multiplier->Text(), "1x");
    // Two of the five shots potted an object ball: 2 / 5 = 0.4. The shot that sank the cue ball
    // counts as a miss.
    EXPECT_FLOAT_EQ(Seat().Data().HitRate(), 0.4f);
}

TEST_F(QuickFireTest, TheSeatsAvatarOpensNothingAndSoTakesNoPress) {
    // A lone player has no profile card in this mode; an avatar that sank under a tap would promise one.
    auto* avatar = Find<Button>("seatAvatar");
    ASSERT_TRUE(avatar);
    EXPECT_FALSE(avatar->Interactable());
}

// Arabic script stands taller than Latin at one size, so a caption boxed for Latin came out half as big.
TEST_F(QuickFireTest, TheCaptionsOfTheHudAndTheResultStayReadableInArabic) {
    LanguageManager::Instance().ChangeLanguage(LanguageDefine::Arabic);
    Wait(0.5f);
    for (const char* term : {"Games/HUD_MULTIPLIER", "Games/HUD_TIME", "Games/HUD_SCORE"}) {
        EXPECT_GE(DrawnFontSize(term), 15) << term;
    }
    WaitForClock(0);
    Wait(1);
    ASSERT_TRUE(Find<GameResultQuickFire>());
    for (const char* term : {"Games/QUICKFIRE_HIGH_SCORE", "Games/QUICKFIRE_SHOTS", "Games/QUICKFIRE_ACCURACY"}) {
        EXPECT_GE(DrawnFontSize(term), 15) << term;
    }
}

TEST_F(QuickFireTest, PottingTheLastTwoBallsTogetherRacksAgain) {
    // Balls 14 and 15 stay on the table. Falling in one shot, they must raise the rank once, from
    // 1 to 2, and bring all fifteen back.
    Pot(Balls(1, 13));
    EXPECT_EQ(Seat().Data().MaxRank, 1);
    Pot({14, 15});
    EXPECT_EQ(Seat().Data().MaxRank, 2);
    EXPECT_EQ(Pools::Instance().GetBalls(1, 15).size(), 15u);
}

TEST_F(QuickFireTest, ABallDroppingAfterTimeUpStillCountsButNoVerdictFollows) {
    WaitForClock(65.5f);
    EXPECT_EQ(Seat().m_Time->Text(), "1:5") << "minutes and seconds, without leading zeros";

    // The clock is made to end between the balls' rest and the verdict.
    WaitForClock(0.1f);
    // At most 0.1 is left, so the wait of 0.15 carries the clock past zero while the state is
    // still ROLLING.
    match.Rule().SetState(GlobalState::ROLLING);
    Wait(0.15f);
    const auto* result = Find<GameResultQuickFire>();
    ASSERT_TRUE(result);
    // Read before the drop, since the step may already stand above zero; only the difference of
    // one matters.
    const qint64 potted = AchievementDatas::Instance().GetMission(MissionID::POTTED_BALL)->curStep;
    Drop({1});
    Wait(1);
    EXPECT_EQ(match.Rule().TurnIndex(), 1);
    EXPECT_EQ(Seat().Data().Score, 100);
    EXPECT_EQ(AchievementDatas::Instance().GetMission(MissionID::POTTED_BALL)->curStep, potted + 1);
    EXPECT_EQ(result->m_Score->Text(), "0") << "the result stands as it was filled";

    // Leaving asks a question first, and it is the txtNo answer that leads home.
    Tap("mainMenu");
    Answer(MessageBox::Instance().txtNo);
    EXPECT_TRUE(ComesHome());
}

}  // namespace
