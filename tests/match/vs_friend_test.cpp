/*
 * Plays a match between two friends through taps, drags and staged shots, and checks the running
 * score, the result, the menu and the way out. The fixture enters a match before each test body,
 * so the tests begin with a game under way and seat 0 to break. Most wins come from one staged
 * shot by the other seat, which makes the score predictable: the first such win belongs to player
 * two. The score outlives a single game, so several tests play, replay or leave and then read it
 * again.
 */
#include "cues/cue_shop/shop_cue_dialog.h"
#include "match/entry/join_game_helper.h"
#include "match/hud/game_menu_dialog.h"
#include "match/hud/game_result_vs_friend_dialog.h"
#include "match/players/pool_player.h"
#include "platform/physics/camera.h"
#include "player_data/language/language_manager.h"
#include "shell/core/game_manager.h"
#include "shell/dialogs/message_box.h"
#include "shell/settings/setting_dialog.h"
#include "support/game_test.h"
#include "support/match_driver.h"
#include "table/bot/ai_decider.h"
#include "table/scene/pool_game.h"

namespace {

class VsFriendTest : public GameTest {
protected:
    void SetUp() override {
        StartPlayer({});
        StartFriendMatch();
    }

    // Tests call this again to come back to the friend match after other play. The assertion
    // returns from this helper alone, so a test that calls it runs on after a failure here.
    void StartFriendMatch() {
        JoinGameHelper::Instance().VsFriend();
        ASSERT_TRUE(match.WaitForMatch());
    }

    /// The seat that does not break strikes the winning black.
    void StrikeWinningShot() {
        // The break is skipped first because that hands the turn to the other seat, the one meant
        // to win; the group and the strike then apply to that seat.
        ASSERT_TRUE(match.SkipBreak());
        match.Lay({{0, {-5.2f, 1.7f}}, {kBlackBall, {-3.2f, 1.86f}}});
        match.SetGroup(BallType::SOLID);
        match.Strike(MatchDriver::AimFor(kBlackBall, PocketIndexes::TopRight), 0.3f);
    }

    // The winner is whoever did not break. From a fresh series seat 0 breaks and seat 1 wins,
    // giving 0 - 1; seat 1 then breaks the next game and seat 0 wins, giving 1 - 1. The half
    // second after the verdict leaves time for the result to appear.
    void WinAgainstTheBreak() {
        StrikeWinningShot();
        ASSERT_TRUE(match.WaitForVerdict());
        Wait(0.5f);
    }

    void TapAndWait(const QString& button) {
        Tap(button);
        Wait(0.5f);
    }

    MatchDriver match{*this};
};

// Arabic script stands taller than Latin at one size, so a caption boxed for Latin came out half as big.
TEST_F(VsFriendTest, TheCaptionOverTheSeriesScoreStaysReadableInArabicInTheHudAndTheResult) {
    LanguageManager::Instance().ChangeLanguage(LanguageDefine::Arabic);
    Wait(0.5f);
    EXPECT_GE(DrawnFontSize("Games/HUD_GAMES_WON"), 15);
    WinAgainstTheBreak();
    ASSERT_TRUE(Find<GameResultVsFriendDialog>());
    EXPECT_GE(DrawnFontSize("Games/HUD_GAMES_WON"), 15);
}

TEST_F(VsFriendTest, AWholeGameIsPlayedByPointerAlone) {
    // The bound keeps a game that never finishes from looping forever. Running out of shots leaves
    // no result dialog, so the last expectation fails.
    constexpr int kMostShots = 300;
    const PoolRule& rule = match.Rule();
    for (int shot = 0; shot < kMostShots && rule.isPlaying(); ++shot) {
        Wait(1);
        // The decider plans for whichever seat is on turn, so it plays both sides. Its hit point
        // gives the aim, while the power comes from the drag below.
        const AI::DecidedMessage plan = AI::AIDecider::Decide(AI::AICollector(*rule.CurrentPlayer()).Collect());
        Tap(Camera::Main().WorldToScreen(plan.hitPoint));
        // The drag starts 120 from the slider's centre. A pull of 350 in the first round ends 230
        // beyond the centre on the other side, and a pull of 150 later ends 30 beyond it.
        const QVector2D grip = CentreOf(PoolGame::Instance().fireSlider) + QVector2D(0, 120);
        Drag(grip, grip - QVector2D(0, rule.firstRound() ? 350 : 150));
        // Reaching ROLLING proves that the drag fired a shot; without this check the wait for a
        // verdict could not tell a missed grip from a slow shot.
        ASSERT_TRUE(WaitUntil([&] { return rule.State() == GlobalState::ROLLING; }, 1)) << "turn " << rule.TurnIndex();
        ASSERT_TRUE(match.WaitForVerdict());
    }
    EXPECT_TRUE(Find<GameResultVsFriendDialog>());
}

TEST_F(VsFriendTest, TheScoreRunsOnAndTheWinnerBreaks) {
    EXPECT_EQ(match.Rule().CurrentPlayerIndex(), 0);
    WinAgainstTheBreak();
    EXPECT_TRUE(Shows("player two wins the game!"));
    // The result writes two blanks on either side of the dash, while the score in the match has
    // three, so the spacing matters in these strings.
    EXPECT_TRUE(Shows("0  -  1"));

    Tap("playAgain");
    ASSERT_TRUE(match.WaitForMatch());
    EXPECT_EQ(match.Rule().CurrentPlayerIndex(), 1);
    EXPECT_TRUE(Shows("0   -   1"));
    WinAgainstTheBreak();
    EXPECT_TRUE(Shows("1  -  1"));
}

TEST_F(VsFriendTest, AnotherPairStartsItsOwnScore) {
    WinAgainstTheBreak();
    // This match seats a different pair, and a win in it must not count towards the friends, whose
    // series starts afresh with seat 0 breaking.
    match.Start();
    WinAgainstTheBreak();
    StartFriendMatch();
    EXPECT_TRUE(Shows("0   -   0"));
    EXPECT_EQ(match.Rule().CurrentPlayerIndex(), 0);
}

TEST_F(VsFriendTest, AMenuOpenedDuringTheLastVerdictStaysUnderTheResult) {
    StrikeWinningShot();
    // Waiting for IDLE instead of the verdict catches the gap in which the balls are at rest but
    // the result is not up yet. The menu has to open within that gap.
    ASSERT_TRUE(WaitUntil([&] { return match.Rule().State() == GlobalState::IDLE; }, 20));
    PoolGame::Instance().ClickMenu();
    Wait(1);

    const auto* result = Find<GameResultVsFriendDialog>();
    ASSERT_TRUE(result);
    EXPECT_TRUE(Find<GameMenuDialog>()) << "the end closes nothing";
    EXPECT_EQ(Find<BaseDialog>(), result) << "the result comes on top";
    EXPECT_EQ(match.Rule().GetGameState(), GameState::ENDING);

    TapAndWait("playAgain");
    EXPECT_TRUE(match.WaitForMatch());
    EXPECT_TRUE(Shows("0   -   1"));
}

TEST_F(VsFriendTest, TheMenuSlidesOverATableDarkenedAtOnce) {
    Tap("menu");
    auto* menu = Find<GameMenuDialog>();
    ASSERT_TRUE(menu);
    // No time passes between the tap and these checks, so they see the start of the slide: full
    // alpha at once, the panel still off its resting place at y 0.
    EXPECT_EQ(menu->Alpha(), 1);
    EXPECT_GT(menu->panelMenu->LocalPosition().y(), 0) << "it is still sliding in";
    Wait(0.5f);
    EXPECT_EQ(menu->panelMenu->LocalPosition().y(), 0);

    // The menu is read straight after the tap, while it slides out. Half a second later it can no
    // longer be found, as the next test expects.
    Tap("resume");
    EXPECT_EQ(menu->Alpha(), 1) << "it slides away without fading";
    EXPECT_GT(menu->panelMenu->LocalPosition().y(), 0);
}

TEST_F(VsFriendTest, OnlyLeavingClicksAndTheMenuResumesTheMatchWhicheverWayItCloses) {
    // The cue shop's tab clicks as it opens, as a tab does whenever it is chosen; the settings' switches click as they
    // first turn to their settings, so the settings have been open once.
    GameManager::Instance().OnShowDialog<SettingDialog>();
    Wait(0.5f);
    GameManager::Instance().CloseDialog<SettingDialog>();
    Wait(0.5f);
    for (const char* button : {"resume", "menuSettings", "menuCues"}) {
        TapAndWait("menu");
        // Counted after the menu has opened, so that a sound from opening it does not blur the
        // count for the button under test.
        const int clicks = TimesPlayed("button_click");
        TapAndWait(button);
        if (QString(button) != "menuCues") {
            EXPECT_EQ(TimesPlayed("button_click"), clicks) << button;
        }
        EXPECT_TRUE(match.Rule().isPlaying()) << button;
        EXPECT_FALSE(Find<GameMenuDialog>()) << button;
        GameManager::Instance().CloseDialog<SettingDialog>();
        GameManager::Instance().CloseDialog<ShopCueDialog>();
        Wait(0.5f);
    }
    TapAndWait("menu");
    const int clicks = TimesPlayed("button_click");
    TapAndWait("leave");
    EXPECT_EQ(TimesPlayed("button_click"), clicks + 1);
}

TEST_F(VsFriendTest, LeavingAsksFirstAndEndsTheSeries) {
    WinAgainstTheBreak();
    StartFriendMatch();
    TapAndWait("menu");
    EXPECT_EQ(match.Rule().GetGameState(), GameState::PAUSING);
    TapAndWait("leave");
    // In this box txtYes keeps the player in the match and txtNo confirms leaving. That is why the
    // menu can still be resumed after the first answer, and the second one leads home.
    Tap(MessageBox::Instance().txtYes);
    Wait(0.5f);
    TapAndWait("resume");
    EXPECT_TRUE(match.Rule().isPlaying());

    TapAndWait("menu");
    TapAndWait("leave");
    Tap(MessageBox::Instance().txtNo);
    ASSERT_TRUE(WaitUntil([] { return !GameManager::Instance().IsChangingScene(); }));
    EXPECT_EQ(World::Current().SceneName(), QString(SceneName::SCENE_HOME));
    StartFriendMatch();
    EXPECT_TRUE(Shows("0   -   0"));
}

}  // namespace
