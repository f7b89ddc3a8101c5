/*
 * Plays single shots under the eight-ball rules and compares each outcome with a table of expected
 * verdicts. Small functions build a Stroke, and a ShotCase joins it with a situation, a pocket
 * call and the verdict. The fixture lays the balls, shoots through MatchDriver, then works out the
 * verdict from the rule object's state, current player and score. Toasts are emptied before a shot
 * and read after it, so only its own rulings count. The remaining tests cover the clock, pauses,
 * pocket calls and combos.
 */
#include "match/players/standard_player.h"
#include "match/rules/pool_rule_standard.h"
#include "player_data/language/language_manager.h"
#include "support/game_test.h"
#include "support/match_driver.h"
#include "table/scene/pools.h"

namespace {

constexpr int kCueBall = 0, kSolid = 1, kOtherSolid = 2, kBlack = 8, kStripe = 9, kOtherStripe = 10;
constexpr PocketIndexes kCorner = PocketIndexes::TopRight;
constexpr PocketIndexes kOtherCorner = PocketIndexes::BottomRight;

/// Where the cue ball and the balls that matter lie, and how the shot is struck.
struct Stroke {
    // Keyed by ball number. Arrange adds further balls but never moves one listed here.
    std::map<int, QVector2D> balls;
    /// Without one, the cue ball is aimed to pot `potted` in the corner.
    std::optional<QVector2D> target;
    float power = 0;
    int potted = 0;
};

// The target stays empty, so Play works out the aim from the ball's number and the top right
// corner.
Stroke Pot(int ball) {
    return {{{kCueBall, {-5.2f, 1.7f}}, {ball, {-3.2f, 1.86f}}}, {}, 0.3f, ball};
}
/// The cue ball follows the ball into the pocket.
Stroke PotAndScratch(int ball) {
    return {{{kCueBall, {-4.6f, 0.46f}}, {ball, {-2.8f, 2.26f}}}, {}, 0.35f, ball};
}
/// The first ball pushes the second in, and follows it.
Stroke PotBoth(int first, int second) {
    return {{{kCueBall, {-6.5f, 0.3f}}, {first, {-4.2f, 0.86f}}, {second, {-2.62f, 2.44f}}}, {}, 0.4f, first};
}
// The aim passes 0.15 below the ball's centre, at y -0.65 against -0.5, so the contact is off
// centre.
Stroke DriveToCushion(int ball) {
    return {{{kCueBall, {-5, -1}}, {ball, {-4, -0.5f}}}, QVector2D(-4, -0.65f), 0.2f};
}
/// The cue ball glances off the ball and runs to and fro across the table.
Stroke RunAcross(int ball) {
    // The cue ball travels straight along y at x -9, while the ball lies 0.28 to the side of that
    // line.
    return {{{kCueBall, {-9, -1}}, {ball, {-8.72f, 0}}}, QVector2D(-9, 0), 0.9f};
}
// The balls lie 0.4 apart and the power is very low, so there is contact but no cushion. That is a
// foul on the break and once groups are settled, but not on an open table.
Stroke Touch(int ball) {
    return {{{kCueBall, {-8, 0}}, {ball, {-7.6f, 0}}}, QVector2D(-7.6f, 0), 0.04f};
}
// The cue ball rolls from x -8 towards -7, away from the balls that Arrange adds at x -10.5 and
// beyond.
Stroke Miss() {
    return {{{kCueBall, {-8, 0}}}, QVector2D(-7, 0), 0.04f};
}
Stroke Scratch() {
    return {{{kCueBall, {-3.5f, 1.56f}}}, QVector2D(-2.56f, 2.5f), 0.2f};
}

// The order matters, because Arrange compares situations: those before OnLastSolid get a second
// solid, and those from OnSolids on give the shooter the solids.
enum class Situation { Break, OpenTable, OnSolids, OnLastSolid, OnBlack };
enum class Verdict { PlaysOn, TurnPasses, BallInHand, Wins, Loses };

struct ShotCase {
    const char* name;
    Situation situation;
    Stroke stroke;
    Verdict verdict;
    /// The key of the toast that explains the verdict.
    const char* toast = nullptr;
    /// The shooter's group afterwards, where it matters.
    std::optional<BallType> group = {};
    CallPockets room = CallPockets::None;
    // None means that no call should count: the test then tries kCorner and expects a refusal.
    PocketIndexes call = PocketIndexes::None;
};

// Also supplies the test names through PrintToStringParamName, so each name in the table must be
// unique and made of letters, digits or underscores.
void PrintTo(const ShotCase& shot, std::ostream* out) {
    *out << shot.name;
}

std::vector<ShotCase> ShotCases() {
    using enum Situation;
    using enum Verdict;
    using enum CallPockets;
    // In the group column, kOpen demands that the shooter still has no group, whereas an empty {}
    // or a missing entry checks nothing.
    constexpr BallType kOpen = BallType::NONE;
    // clang-format off
    return {
        {"WeakBreak",               Break,       Touch(kSolid),           BallInHand, "RULE_TEESHOTLOWER4"},
        {"OneCushionOnTheBreak",    Break,       DriveToCushion(kSolid),  BallInHand, "RULE_TEESHOTLOWER4"},
        {"FourCushionsOnTheBreak",  Break,       RunAcross(kSolid),       TurnPasses},
        {"ScratchOnTheBreak",       Break,       Scratch(),               BallInHand, "RULE_POTCUEBALL"},
        {"PotOnTheBreak",           Break,       Pot(kSolid),             PlaysOn,    nullptr, kOpen, AllShots},
        {"BlackOnTheBreak",         Break,       Pot(kBlack),             PlaysOn,    nullptr, kOpen},
        {"BlackOnAFoulBreak",       Break,       PotAndScratch(kBlack),   BallInHand, "RULE_POTCUEBALL"},

        {"NoContact",               OpenTable,   Miss(),                  BallInHand, "RULE_CUEBALLDIDNOTSTRIKEANOTHER"},
        {"BlackFirstOnOpenTable",   OpenTable,   DriveToCushion(kBlack),  BallInHand, "RULE_HITWRONGBALL"},
        {"OpenTableNeedsNoCushion", OpenTable,   Touch(kStripe),          TurnPasses},
        {"FirstPotGivesTheGroup",   OpenTable,   Pot(kStripe),            PlaysOn,    nullptr, BallType::STRIPE},
        {"FirstPotNeedsNoGoodCall", OpenTable,   Pot(kSolid),             PlaysOn,    nullptr, BallType::SOLID, AllShots, kOtherCorner},
        {"FoulLeavesTheTableOpen",  OpenTable,   PotAndScratch(kSolid),   BallInHand, "RULE_POTCUEBALL", kOpen},
        {"BlackOnOpenTable",        OpenTable,   PotBoth(kSolid, kBlack), Loses},

        {"OwnBall",                 OnSolids,    Pot(kSolid),             PlaysOn},
        {"Safety",                  OnSolids,    DriveToCushion(kSolid),  TurnPasses},
        {"NoCushion",               OnSolids,    Touch(kSolid),           BallInHand, "RULE_NOBALLHITRAIL"},
        {"OpponentsBallFirst",      OnSolids,    Pot(kStripe),            BallInHand, "RULE_HITWRONGBALL"},
        {"CalledPocket",            OnSolids,    Pot(kSolid),             PlaysOn,    nullptr, {}, AllShots, kCorner},
        {"UncalledPocket",          OnSolids,    Pot(kSolid),             TurnPasses, "RULE_CALLPOCKFAIL", {}, AllShots, kOtherCorner},
        {"BlackTooEarly",           OnSolids,    PotBoth(kSolid, kBlack), Loses},
        {"LastOfTheGroup",          OnLastSolid, Pot(kSolid),             PlaysOn,    nullptr, BallType::BLACK, BlackBallOnly},
        {"LastOfTheGroupWithBlack", OnLastSolid, PotBoth(kSolid, kBlack), Wins},

        {"Black",                   OnBlack,     Pot(kBlack),             Wins},
        {"BlackAndCueBall",         OnBlack,     PotAndScratch(kBlack),   Loses,      "RULE_POTCUEBALL"},
        {"BlackOffAnotherBall",     OnBlack,     PotBoth(kStripe, kBlack), Loses,     "RULE_HITWRONGBALL"},
        {"BlackInTheCalledPocket",  OnBlack,     Pot(kBlack),             Wins,       nullptr, {}, BlackBallOnly, kCorner},
        {"BlackInAnotherPocket",    OnBlack,     Pot(kBlack),             Loses,      "RULE_CALLBLACKBALLFAIL", {}, BlackBallOnly, kOtherCorner},
    };
    // clang-format on
}

class EightBallTest : public GameTest {
protected:
    void SetUp() override { StartPlayer({}); }

    PoolRuleStandard& Rule() { return static_cast<PoolRuleStandard&>(match.Rule()); }

    // Takes the seat that was to shoot, noted before the stroke, since the current player may have
    // changed by now. The end of the game is tested first, because whose turn it is then decides
    // nothing. If shooter 0 fouls, the current player is 1 and the state is DRAG_WHITEBALL, which
    // gives BallInHand.
    Verdict VerdictFor(int shooter) {
        if (Rule().State() == GlobalState::GAMEOVER)
            return Rule().GetScoreByIndex(shooter) == 1 ? Verdict::Wins : Verdict::Loses;
        if (Rule().CurrentPlayerIndex() == shooter) return Verdict::PlaysOn;
        return Rule().State() == GlobalState::DRAG_WHITEBALL ? Verdict::BallInHand : Verdict::TurnPasses;
    }

    /// The keys of the rule texts among the toasts since the last call.
    QStringList TakeRulings() {
        const QString toasts = match.TakeToasts().join('\n');
        QStringList keys = {
            "RULE_POTCUEBALL",   "RULE_TIMEUP",        "RULE_TEESHOTLOWER4",     "RULE_CUEBALLDIDNOTSTRIKEANOTHER",
            "RULE_HITWRONGBALL", "RULE_NOBALLHITRAIL", "RULE_CALLBLACKBALLFAIL", "RULE_CALLPOCKFAIL"};
        // Toasts hold translated text, so each key is translated and searched for. The keys left
        // keep the order of the list above, not that in which the toasts appeared.
        keys.removeIf([&](const QString& key) {
            return !toasts.contains(LanguageManager::GetString(key, LanguageCategory::Games));
        });
        return keys;
    }

    /// Lays the stroke's balls, and out of its way those others that the situation needs.
    void Arrange(Situation situation, const Stroke& stroke) {
        std::map<int, QVector2D> balls = stroke.balls;
        // Inserting leaves existing entries alone, so a black that the stroke has placed by a
        // pocket stays there.
        balls.insert({{kBlack, {-11.5f, -1.8f}}, {kOtherStripe, {-11, -1.8f}}});
        // Left out from OnLastSolid on, so that potting kSolid finishes the group there. On the
        // black no solid is laid at all, although the shooter's group is still set to solids.
        if (situation < Situation::OnLastSolid) balls.insert({kOtherSolid, {-10.5f, -1.8f}});
        match.Lay(balls);
        if (situation >= Situation::OnSolids) match.SetGroup(BallType::SOLID);
        // Ends any placing of the cue ball by hand, so that the shot can follow.
        Rule().EndDragBall();
    }

    bool Play(const Stroke& stroke) {
        return match.Shoot(stroke.target ? *stroke.target : MatchDriver::AimFor(stroke.potted, kCorner), stroke.power);
    }

    MatchDriver match{*this};
};

class EightBallShotTest : public EightBallTest, public testing::WithParamInterface<ShotCase> {};

TEST_P(EightBallShotTest, IsJudged) {
    const ShotCase& shot = GetParam();
    match.Start(GameType::Standard, shot.room);
    if (shot.situation != Situation::Break) {
        ASSERT_TRUE(match.SkipBreak());
    }
    // Drops the toasts of the start and of the skipped break, which would otherwise count as
    // rulings on this shot.
    match.TakeToasts();
    Arrange(shot.situation, shot.stroke);
    // The call must come after the situation is arranged, since whether it is accepted depends on
    // it: with BlackBallOnly, a call is refused on the last solid but taken on the black.
    ASSERT_EQ(Rule().OnCallPocket(shot.call == PocketIndexes::None ? kCorner : shot.call, false),
              shot.call != PocketIndexes::None);
    const int shooter = Rule().CurrentPlayerIndex();

    ASSERT_TRUE(Play(shot.stroke));

    EXPECT_EQ(VerdictFor(shooter), shot.verdict);
    EXPECT_EQ(TakeRulings(), shot.toast ? QStringList{shot.toast} : QStringList{});
    if (shot.group) {
        EXPECT_EQ(Rule().Players()[shooter]->TargetBallType(), *shot.group);
    }
    // While the game goes on, the black and the cue ball must be in play again, even after a shot
    // that potted them, such as BlackOnTheBreak or a scratch.
    if (Rule().isPlaying()) {
        EXPECT_FALSE(Pools::Instance().GetBall(kBlack)->IsBallDisable());
        EXPECT_FALSE(Pools::Instance().CueBall()->IsBallDisable());
    }
}

INSTANTIATE_TEST_SUITE_P(Shots, EightBallShotTest, testing::ValuesIn(ShotCases()), testing::PrintToStringParamName());

TEST_F(EightBallTest, TimeUpIsAFoulAndALateStrikeIsRefused) {
    match.Start();
    const int shooter = Rule().CurrentPlayerIndex();
    ASSERT_TRUE(WaitUntil([&] { return Rule().TimeInRound() <= 0; }, 41));

    // The time has run out but the verdict has not been awaited yet; a strike in that gap must not
    // set the balls rolling.
    match.Strike({-5, 0}, 1);
    EXPECT_NE(Rule().State(), GlobalState::ROLLING);
    ASSERT_TRUE(match.WaitForVerdict());
    EXPECT_EQ(VerdictFor(shooter), Verdict::BallInHand);
    EXPECT_EQ(TakeRulings(), QStringList{"RULE_TIMEUP"});

    // The time-out has moved the game on to turn 2, so a shot marked with turn 1 is refused, and
    // the error names both numbers.
    Rule().FireBall(1, 1);
    ExpectError("ERROR TURN: 2 FIRE TURN: 1");
    EXPECT_NE(Rule().State(), GlobalState::ROLLING);
}

TEST_F(EightBallTest, APauseHoldsTheClockAndTheVerdict) {
    match.Start();
    const float timeLeft = Rule().TimeInRound();
    Rule().PauseGame(true);
    Wait(1);
    EXPECT_EQ(Rule().TimeInRound(), timeLeft);

    // Struck during the pause: no verdict may come in a wait of 5, and one must come within 1 of
    // resuming.
    match.Strike({-12, 0}, 0.03f);
    EXPECT_FALSE(match.WaitForVerdict(5));
    Rule().PauseGame(false);
    EXPECT_TRUE(match.WaitForVerdict(1));
}

TEST_F(EightBallTest, APocketIsCalledOnceAndOnlyByTheShooter) {
    match.Start(GameType::Standard, CallPockets::AllShots);
    ASSERT_TRUE(match.SkipBreak());

    // With true the call is not the shooter's and fails. The first call with false stands, and the
    // next cannot replace it, so the pocket stays kCorner.
    EXPECT_FALSE(Rule().OnCallPocket(kOtherCorner, true));
    EXPECT_TRUE(Rule().OnCallPocket(kCorner, false));
    EXPECT_FALSE(Rule().OnCallPocket(kOtherCorner, false));
    EXPECT_EQ(Rule().player()->PocketCall(), kCorner);
}

TEST_F(EightBallTest, ACombosBestIsSavedAndEndsWithTheTurn) {
    match.Start();
    ASSERT_TRUE(match.SkipBreak());
    const PoolPlayer* shooter = Rule().CurrentPlayer();
    // Balls 1 and 3 are both solids, so one shot pots two of the shooter's own and the combo
    // reaches 2.
    Arrange(Situation::OnSolids, PotBoth(kSolid, 3));
    ASSERT_TRUE(Play(PotBoth(kSolid, 3)));
    EXPECT_EQ(shooter->combo(), 2);

    Arrange(Situation::OnSolids, Miss());
    ASSERT_TRUE(Play(Miss()));
    EXPECT_EQ(shooter->combo(), 0);
    // The miss has put the running combo back to 0, but the best stays.
    EXPECT_EQ(UserStatistics::Instance().MaxCombo(), 2);
}

}  // namespace
