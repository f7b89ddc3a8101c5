#include "match/entry/find_player_dialogs.h"
#include "match/entry/game_room_configs.h"
#include "match/entry/join_game_helper.h"
#include "match/hud/top_menu.h"
#include "match/tutorial/pool_rules_tutorial.h"
#include "match/tutorial/pool_rules_tutorial_v2.h"
#include "match/tutorial/top_menu_tutorial.h"
#include "mode_test.h"
#include "player_data/language/language_manager.h"
#include "table/controls/fire_slider.h"
#include "table/cue/pool_cue.h"
#include "table/scene/pool_game.h"

namespace {

/// The one-shot lesson from its layout, on the lesson's own HUD. Nothing in the game enters it, so the fixture takes
/// over a tutorial match and seats its player at the lesson.
class ScriptedLessonTest : public ModeTest {
protected:
    static constexpr int kBlueBall = 1;
    /// The cue's yaw that sends the cue ball at the blue ball's pot into the top right corner.
    static constexpr float kPottingYaw = 74.2f;

    void SetUp() override {
        ModeTest::SetUp();
        JoinGameHelper::Instance().JoinTutorial();
        ASSERT_TRUE(match.WaitForMatch());
        GameManager::Instance().CloseAllDialog();
        PoolGame& game = PoolGame::Instance();
        lesson = &game.UseRule<PoolRulesTutorial>();
        lesson->JoinGame();
        lesson->AddPlayer(game.GetTopMenu()->GetPlayerByPosition(0));
        Wait(0.5f);
    }

    TopMenuTutorial& Hud() { return *PoolGame::Instance().GetTopMenu<TopMenuTutorial>(); }
    static FireSlider& Slider() { return *PoolGame::Instance().fireSlider; }

    /// Turns the cue to `yaw` as a drag on the table does. The drag's first move only stops the hand.
    void AimAt(float yaw) {
        lesson->RotateCue(0);
        PoolCue::Instance().SetLocalCueAngle(yaw);
        lesson->RotateCue(0);
        Step();
    }

    void Shoot(float power) {
        lesson->FireBall(lesson->TurnIndex(), power);
        ASSERT_TRUE(WaitUntil([this] { return lesson->State() == GlobalState::GAMEOVER; }, 20));
        Wait(0.5f);
    }

    PoolRulesTutorial* lesson = nullptr;
};

TEST_F(ScriptedLessonTest, TheSliderComesOnlyWithTheCueOnTheLine) {
    EXPECT_TRUE(Shows(LanguageManager::GetString("TUTORIAL_STARTTUTO", LanguageCategory::Tutorial)));
    EXPECT_TRUE(Hud().panelHand->IsActive());
    Answer(MessageBox::Instance().txtOk);
    EXPECT_EQ(lesson->TurnIndex(), 2);

    const QString aim = LanguageManager::GetString("TUTORIAL_AIM", LanguageCategory::Tutorial);
    for (const auto& [yaw, onLine] :
         std::map<float, bool>{{73.8f, false}, {73.9f, true}, {74.5f, true}, {74.6f, false}}) {
        AimAt(yaw);
        EXPECT_EQ(Slider().panelTutorial->IsActive(), onLine) << yaw;
        EXPECT_EQ(Hud().txtDesctiption->Text().startsWith(aim), !onLine) << yaw;
    }
    EXPECT_FALSE(Hud().panelHand->IsActive());
}

TEST_F(ScriptedLessonTest, PottingTheBlueBallLeadsToTheFirstRoomForItsFee) {
    const qint64 coins = Held(BoosterType::COIN);
    Answer(MessageBox::Instance().txtOk);
    AimAt(kPottingYaw);
    Shoot(0.5f);
    ASSERT_TRUE(Pools::Instance().CustomBallsArray().front()->IsBallDisable());
    EXPECT_TRUE(Shows(LanguageManager::GetString("TUTORIAL_ENDTUTO", LanguageCategory::Tutorial)));

    Answer(MessageBox::Instance().txtOk);
    EXPECT_TRUE(Find<FindPlayerDialogs>());
    EXPECT_EQ(Held(BoosterType::COIN), coins - GameRoomConfigs::Instance().GetRoomConfigById(0)->fee);
}

TEST_F(ScriptedLessonTest, AMissOffersTheLessonAgain) {
    Answer(MessageBox::Instance().txtOk);
    LanguageManager::Instance().ChangeLanguage(LanguageDefine::Germany);
    AimAt(kPottingYaw + 20);
    Shoot(0.3f);
    EXPECT_EQ(MessageBox::Instance().txtTitle->Text(), "Oh No");
    EXPECT_TRUE(Shows("Play Again!"));
    EXPECT_EQ(TakeErrors(), QStringList{"CHUWA COMPLETE TUTORIAL"});

    Answer(MessageBox::Instance().txtOk);
    EXPECT_TRUE(WaitUntil([] { return dynamic_cast<PoolRulesTutorialV2*>(PoolGame::Rule()); }));
}

}  // namespace
