/*
 * Plays runs of the event mode from the home screen and checks lives, prizes and the wait before
 * the next run. Shots are staged by reporting potted balls, so a test decides exactly what a shot
 * achieves. Most runs are first brought down to their last life, where one more shot settles
 * whether the run is lost, paid or won.
 */
#include "cues/box_opening/open_box_v2_dialog.h"
#include "match/event_mode/top_menu_event.h"
#include "mode_test.h"
#include "progression/event_mode/event_mode_rule_dialog.h"
#include "progression/event_mode/user_event_mode.h"

namespace {

class EventModeTest : public ModeTest {
protected:
    void SetUp() override {
        ModeTest::SetUp();
        EnterFromHome("miniGamesTab", "eventMode");
        TapEach({"startEvent"});
        // Read after the run has started, so whatever entering does to the balance stays out of
        // the later comparisons.
        coins = Held(BoosterType::COIN);
    }

    QString Lives() { return Find<TopMenuEvent>()->txtCueBreak->Text(); }

    // The first dry shot is the break and leaves 3 lives. A second dry shot and a potted cue ball
    // then bring them to 1, with the cue ball left to be placed by hand.
    void DownToOneLife() {
        Pot({});
        EXPECT_EQ(Lives(), "3") << "a dry break is free";
        Pot({});
        Pot({0});
        EXPECT_EQ(Lives(), "1");
        EXPECT_TRUE(match.Rule().HandleWhiteBall());
    }

    std::vector<GiftItemData> PrizesShown() {
        EXPECT_TRUE(WaitUntil([this] { return Find<OpenBoxV2Dialog>(); }));
        // The dialog's data must hold a Pack by now, since std::get throws on any other
        // alternative.
        Wait(2);
        return std::get<OpenBoxV2Dialog::Pack>(Find<OpenBoxV2Dialog>()->data).datas;
    }

    qint64 coins = 0;
};

// Runs on the plain fixture, because the event fixture has already tapped past the rules.
TEST_F(ModeTest, TheRulesTypeTheFirstPrizesPointsAndTagEachPrizeByItsCharacters) {
    GoHome();
    TapEach({"miniGamesTab", "eventMode"});
    ASSERT_TRUE(WaitUntil([this] { return Find<EventModeRuleDialog>(); }));
    EventPrizeBar* bar = Find<EventModeRuleDialog>()->bar;
    const Label* points = bar->txtPoints;
    QStringList typed{points->Text()};
    for (float shown = 0; shown < 1; shown += kFrame) {
        Step();
        // Only changes are recorded, one frame at a time. Counting up would leave "1" and "2"
        // between the empty text and "3".
        if (points->Text() != typed.back()) typed << points->Text();
    }
    EXPECT_EQ(typed, QStringList({"", "3"})) << "typed in, not counted up";
    EXPECT_TRUE(FindAll<EventRewardBooster>(bar).front()->tranTick->IsActive()) << "the first prize is collected";

    for (const EventRewardBooster* prize : FindAll<EventRewardBooster>(World::Current().Canvas())) {
        const qsizetype characters = prize->txtValue->Text().size();
        ASSERT_GT(characters, 0);
        // A value of four characters gets 2 + 12 * 4 = 50, unless the prize itself is narrower.
        EXPECT_EQ(prize->rectValue->width(), std::min(2 + 12 * double(characters), prize->width()));
    }
}

TEST_F(EventModeTest, ARunWithoutPrizesEndsAtHomeWhereTheNextMustWait) {
    DownToOneLife();
    Pot({});
    Answer(MessageBox::Instance().txtOk);
    ASSERT_TRUE(ComesHome());

    Wait(3);
    GameManager::Instance().CloseAllDialog();
    TapEach({"miniGamesTab", "eventMode"});
    EXPECT_EQ(World::Current().SceneName(), QString(SceneName::SCENE_HOME));
    SkipTime(UserEventMode::TIME_PLAY);
    const int clicks = TimesPlayed("button_click");
    TapEach({"eventMode"});
    EXPECT_EQ(TimesPlayed("button_click"), clicks + 1);
    EXPECT_TRUE(match.WaitForMatch());
}

TEST_F(EventModeTest, TheBarPaysTheLastShotBeforeTheRunIsLost) {
    DownToOneLife();
    // Seven balls fall together with the cue ball, which costs the last life. The seven must still
    // pay their 1000 coins.
    Pot(Balls(0, 7));
    const std::vector<GiftItemData> prizes = PrizesShown();
    ASSERT_EQ(prizes.size(), 1u);
    EXPECT_EQ(prizes[0].amount, 1000);
    Find<OpenBoxV2Dialog>()->OnClickClaim();
    EXPECT_TRUE(ComesHome());
    EXPECT_EQ(Held(BoosterType::COIN), coins + 1000);
}

TEST_F(EventModeTest, LongFramesPayEachRowReachedOnceAndAWinBeatsTheLastLife) {
    const qint64 boxes = Held(BoosterType::BOX_NOMAL);
    DownToOneLife();
    Pot(Balls(1, 8));
    // Ten frames of 1.4 seconds make the bar jump far at a time; a row skipped or paid twice would
    // change the 1000.
    for (int frame = 0; frame < 10; ++frame) World::Current().Step(1.4f);
    EXPECT_EQ(Held(BoosterType::COIN), coins + 1000);

    // With the earlier eight, all fifteen balls are now down, so the run is won although the cue
    // ball falls too. The coins are already held before the claim: 1000 from before and 1500 more.
    Pot({9, 10, 11, 12, 13, 14, 15, 0});
    EXPECT_EQ(PrizesShown().size(), 5u);
    EXPECT_EQ(Held(BoosterType::COIN), coins + 2500);
    EXPECT_EQ(Held(BoosterType::BOX_NOMAL), boxes + 1);
    Find<OpenBoxV2Dialog>()->OnClickClaim();
    TapEach({"menu", "leave"});
    EXPECT_TRUE(ComesHome());
}

}  // namespace
