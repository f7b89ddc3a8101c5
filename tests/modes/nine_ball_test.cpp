/*
 * Checks nine-ball: how a shot is judged, what a match from home leaves behind and what its end
 * does to an open dialog. Judging is tested by feeding the rule its contacts, cushions and pots by
 * hand within a real shot, so the outcome does not hang on physics. The match from home is instead
 * played to the end by an automatic player.
 */
#include "match/entry/join_game_helper.h"
#include "match/hud/game_result_vs_friend_dialog.h"
#include "match/players/pool_player.h"
#include "mode_test.h"
#include "shell/settings/setting_dialog.h"
#include "support/auto_player.h"

namespace {

using NineBallTest = ModeTest;

TEST_F(NineBallTest, ShotsAreJudgedByTheLowestBallAndTheNine) {
    enum class Outcome { Keeps, Passes, Foul, Wins, Loses };
    struct Case {
        const char* name;
        std::vector<int> touched;
        bool cushion;
        std::vector<int> potted;
        Outcome outcome;
    };
    // After the skipped break the target is ball 1. Touching 3 and then 1 is enough to keep the
    // turn, so the target need not be touched first; touching 3 alone is a foul even though 3
    // drops.
    for (const Case& shot : std::vector<Case>{{"the target after another ball", {3, 1}, false, {3}, Outcome::Keeps},
                                              {"a safety", {1}, true, {}, Outcome::Passes},
                                              {"no cushion", {1}, false, {}, Outcome::Foul},
                                              {"the target untouched", {3}, true, {3}, Outcome::Foul},
                                              {"the target with the cue ball", {1}, true, {1, 0}, Outcome::Foul},
                                              {"an early nine", {1}, false, {9}, Outcome::Wins},
                                              {"the nine with the cue ball", {1}, false, {9, 0}, Outcome::Loses}}) {
        SCOPED_TRACE(shot.name);
        match.Start(GameType::Pool9);
        PoolRule& rule = match.Rule();
        ASSERT_TRUE(match.SkipBreak());
        // Read after the break is skipped, as skipping it changes whose turn it is.
        const int shooter = rule.CurrentPlayerIndex();
        // The shot has to be under way before contacts and pots are reported, and the verdict
        // comes after them all.
        Nudge();
        for (const int id : shot.touched) rule.WhiteBallHitBall(Pools::Instance().GetBall(id));
        if (shot.cushion) rule.BallHitRail();
        Drop(shot.potted);
        ASSERT_TRUE(match.WaitForVerdict());

        // The later checks override the earlier ones. A foul also passes the turn, so the cue ball
        // in hand must be asked about second, and a finished game last, because a nine potted with
        // the cue ball is a loss and not a mere foul.
        Outcome outcome = rule.CurrentPlayerIndex() == shooter ? Outcome::Keeps : Outcome::Passes;
        if (rule.HandleWhiteBall()) outcome = Outcome::Foul;
        if (const auto* result = Find<GameResultVsFriendDialog>())
            outcome = result->WinnerSeat() == shooter ? Outcome::Wins : Outcome::Loses;
        EXPECT_EQ(outcome, shot.outcome);
    }
}

TEST_F(NineBallTest, AMatchFromHomePaysNothingAndItsRematchKeepsOpponentAndScore) {
    EnterFromHome("specialTab", "nineBall");
    const qint64 coins = Held(BoosterType::COIN);
    const QString opponent = match.Rule().Players()[1]->PlayerId();
    ASSERT_TRUE(AutoPlayer(*this).PlayToTheEnd(1800));

    TapEach({"playAgain"});
    ASSERT_TRUE(match.WaitForMatch());
    EXPECT_EQ(match.Rule().Players()[1]->PlayerId(), opponent);
    // Either seat may have won the first game, so both scores are accepted; 0 - 0 would mean that
    // the rematch began a new series.
    EXPECT_TRUE(Shows("1   -   0") || Shows("0   -   1"));

    TapEach({"menu", "leave"});
    Answer(MessageBox::Instance().txtNo);
    EXPECT_TRUE(ComesHome());
    // Covers the finished game, the rematch and leaving it, as the balance was read once the first
    // match was on.
    EXPECT_EQ(Held(BoosterType::COIN), coins);
}

TEST_F(NineBallTest, TheNineLeavesADialogOpenAtTheEndWhereTheBlackClosesIt) {
    for (const GameType type : {GameType::Pool9, GameType::Standard}) {
        const bool nineBall = type == GameType::Pool9;
        SCOPED_TRACE(nineBall ? "nine-ball" : "eight-ball");
        match.Start(type);
        ASSERT_TRUE(match.SkipBreak());
        TapEach({"menu", "menuSettings"});
        ASSERT_TRUE(Find<SettingDialog>());
        if (nineBall) {
            Nudge();
            // The nine wins only if the target was touched, so ball 1 is reported before the nine
            // drops.
            match.Rule().WhiteBallHitBall(Pools::Instance().GetBall(1));
            Drop({9});
            ASSERT_TRUE(match.WaitForVerdict());
        } else {
            ASSERT_TRUE(match.SinkBlack(true));
        }
        Wait(1);
        // The same settings dialog must survive the nine and be gone after the black.
        EXPECT_EQ(Find<SettingDialog>() != nullptr, nineBall);
        if (nineBall) {
            EXPECT_EQ(Find<BaseDialog>(), Find<GameResultVsFriendDialog>()) << "the result comes on top";
        }
    }
}

}  // namespace

