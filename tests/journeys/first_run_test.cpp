/*
 * Leads a new player from the first launch to the end of the first room, driving the interface by
 * taps and simulated time. The Newcomer member performs the longer steps, and the tests check the
 * state between them: balances, tutorial phase, framed targets and click sounds. The journey's
 * steps depend on their order, since each starts from the screen and phase that the one before
 * left. The shorter tests change the language, or restart the game at a chosen phase.
 */
#include "match/entry/game_room_configs.h"
#include "match/entry/join_game_helper.h"
#include "match/hud/fx_manager.h"
#include "match/players/pool_player.h"
#include "match/tutorial/pool_rules_ai_tut_v2.h"
#include "match/tutorial/pool_rules_tutorial_v2.h"
#include "match/tutorial/tutorial_datas.h"
#include "match/tutorial/tutorial_dialogs.h"
#include "player_data/language/language_manager.h"
#include "player_data/record/user_datas.h"
#include "shell/core/game_manager.h"
#include "support/game_test.h"
#include "support/newcomer.h"
#include "table/scene/pool_game.h"

namespace {

using namespace TutorialDatas;

class FirstRunTest : public GameTest {
protected:
    static qint64 Held(BoosterType type) { return UserDatas::Instance().Balance(type); }

    /// Plays the match under way to its end, and checks what it pays.
    void PlayOutAndGoHome() {
        const GameRoomConfig& room = *GameRoomConfigs::Instance().GetRoomConfigById(0);
        // Adds the experience behind the current level to the progress within it, so that a level
        // gained during the match does not upset the difference. If level 2 began at 100, going
        // from 90 in level 1 to 10 in level 2 would count as 20.
        const auto experience = [] {
            const UserLevelData& level = UserLevelData::Instance();
            return CommonLevel::Instance().getTotalExpToReachLevel(level.currentLevel) + level.currentExp;
        };
        // Read with the match under way, so a fee paid on entry is already outside the sum: a win
        // then adds twice the room's fee and a loss nothing.
        const qint64 coins = Held(BoosterType::COIN), boxes = Held(room.box.type), exp = experience();
        // The condition is never met, so play does not stop before the match is over.
        ASSERT_TRUE(player.PlayUntil([] { return false; }));
        const bool won = JoinGameHelper::Instance().isWin == JoinGameHelper::kRoomWon;
        EXPECT_EQ(Held(BoosterType::COIN), coins + (won ? 2 * room.fee : 0));
        EXPECT_EQ(Held(room.box.type), boxes + (won ? 1 : 0));
        EXPECT_EQ(experience(), exp + room.expGift / (won ? 1 : 2));
        ASSERT_TRUE(WaitUntil([this] { return CentreOf(Find("goHome")).y() > 0; }, 20));
        TapEach({"goHome"});
        Wait(3);
        ASSERT_EQ(World::Current().SceneName(), SceneName::SCENE_HOME);
    }

    /// Follows the group banner that has just risen until it has gone, and checks that it keeps clear of the lesson.
    void ExpectBannerClearOfTheGroupLesson() {
        const FxManager& effects = FxManager::Instance();
        // Banner, frame and bubble may have different parents, so their rectangles are compared in
        // scene coordinates.
        const auto onCanvas = [](const QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); };
        // Without this flag the test would pass when no banner appears, since the loop would then
        // compare nothing.
        bool risen = false;
        for (int frame = 0; frame < 180; ++frame) {
            for (const Node* banner : {effects.imgSolids, effects.imgStripes}) {
                if (!banner->IsActive()) continue;
                risen = true;
                const QRectF covers = onCanvas(banner);
                EXPECT_FALSE(covers.intersects(onCanvas(Find("highlight")))) << "the banner covers the frame";
                EXPECT_FALSE(covers.intersects(onCanvas(Find<TutorialContentDialog>()->panel)))
                    << "the banner covers the bubble";
            }
            Step();
        }
        EXPECT_TRUE(risen) << "no group banner";
    }

    Newcomer player{*this};
};

class FirstRunJourneyTest : public FirstRunTest, public testing::WithParamInterface<QSize> {};

TEST_P(FirstRunJourneyTest, LeadsFromAnEmptyFolderThroughTheFirstRoom) {
    // Set before the restart, so that the game comes up in a window of this size.
    options.windowSize = GetParam();
    Restart();
    ASSERT_TRUE(player.Launch());
    const qint64 purse = Held(BoosterType::COIN);
    const int clicks = TimesPlayed("button_click");
    ASSERT_TRUE(player.ReadWelcome());
    EXPECT_EQ(TimesPlayed("button_click"), clicks + 1) << "the title goes with a click, the card with none";
    ASSERT_TRUE(player.AimAtBlueBall());
    ASSERT_TRUE(player.PotBlueBall());
    ASSERT_TRUE(player.EnterGuidedMatch());
    ASSERT_TRUE(WaitUntil([this] { return Find("highlight"); }, 3));
    Wait(1);
    ExpectFrameEncloses(PoolGame::Instance().fireSlider);

    player.Pull(150);
    Wait(1);
    EXPECT_EQ(PoolGame::Rule()->GetGameState(), GameState::PAUSING) << "a weak break is refused";
    // Counted after the refused pull, so that the one click expected below belongs to the real
    // break.
    const int clicksBeforeBreak = TimesPlayed("button_click");
    ASSERT_TRUE(player.PlayUntilGroupLesson());
    ExpectBannerClearOfTheGroupLesson();
    EXPECT_EQ(TimesPlayed("button_click"), clicksBeforeBreak + 1) << "the hint goes with a click at the break";
    Wait(4);
    ExpectFrameEncloses(PoolGame::Rule()->Players().front()->ballSlots);
    TapEach({"continueLesson"});
    EXPECT_EQ(TUTORIAL_PHASE(), TUT_PHASE_BOX);
    // Must be read before the match is played out, since a win would pay into the purse.
    EXPECT_EQ(Held(BoosterType::COIN), purse) << "the guided match is free";
    // A fatal failure inside the helper ends only the helper; the wrapper makes it end the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(PlayOutAndGoHome());
    // The guided match is left out of the statistics, which is why the total after the first room
    // is 1 and not 2.
    EXPECT_EQ(UserStatistics::Instance().TotalGamePlayed(), 0);

    ASSERT_TRUE(player.OpenFirstBox());
    Tap("nicknameField");
    Type("Ada");
    TapEach({"saveNickname"});
    ASSERT_TRUE(Find("highlight")) << "the first room is framed";
    EXPECT_LT((CentreOf(Find("highlight")) - CentreOf(Find("room0"))).length(), 2);
    EXPECT_FALSE(Shows(LanguageManager::GetString("TUTORIALV2_STEP_FINDMATCH", LanguageCategory::Tutorial)))
        << "the box's tap closed the coach's bubble for the rest of the visit";
    TapEach({"highlight"});
    EXPECT_TRUE(IsTutorialCompleted());
    Wait(10);
    ASSERT_NO_FATAL_FAILURE(PlayOutAndGoHome());

    const qint64 coins = Held(BoosterType::COIN);
    Restart();
    LoadGame();
    EXPECT_EQ(Held(BoosterType::COIN), coins);
    EXPECT_EQ(UserInfo::Instance().nickname, "Ada");
    EXPECT_EQ(UserStatistics::Instance().TotalGamePlayed(), 1);
}

INSTANTIATE_TEST_SUITE_P(Windows, FirstRunJourneyTest, testing::Values(QSize(1024, 768), QSize(2400, 1080)),
                         [](const auto& info) {
                             // Names each run after its window, such as 1024x768.
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

TEST_F(FirstRunTest, TheLessonTitleKeepsItsSizeInArabic) {
    ASSERT_TRUE(player.Launch());
    const int english = DrawnFontSize("Tutorial/HUD_LESSON");
    // A size of 0 in both languages would otherwise pass as unchanged.
    ASSERT_GT(english, 0);
    LanguageManager::Instance().ChangeLanguage(LanguageDefine::Arabic);
    Wait(0.5f);
    EXPECT_EQ(DrawnFontSize("Tutorial/HUD_LESSON"), english);
}

TEST_F(FirstRunTest, ANewStartGoesOnAtThePhaseReached) {
    // The phase is set before the restart, so the launch that follows has to pick it up from what
    // was kept.
    const auto restartAt = [this](int phase) {
        SetTutorialPhase(phase);
        Restart();
        EXPECT_TRUE(player.Launch());
    };
    ASSERT_TRUE(player.Launch());
    restartAt(TUT_PHASE_TABLE);
    EXPECT_TRUE(Find<PoolRulesTutorialV2>());
    // Both phases lead into the same guided match, whether it is still due or already begun.
    for (const int phase : {TUT_PHASE_MATCH_DUE, TUT_PHASE_MATCH}) {
        restartAt(phase);
        EXPECT_TRUE(Find<PoolRulesAITutV2>());
    }
    for (const auto& [phase, target] : {std::pair{TUT_PHASE_BOX, "normalBox"}, {TUT_PHASE_ROOM, "room0"}}) {
        restartAt(phase);
        ASSERT_TRUE(Find("highlight"));
        EXPECT_LT((CentreOf(Find("highlight")) - CentreOf(Find(target))).length(), 6)
            << "on the target; the room's frame stands a little above its centre";
    }
}

}  // namespace
