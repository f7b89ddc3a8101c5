/*
 * Plays through visits to the home screen: which pop-up greets the player, how the tutorial frames
 * lead from control to control, and how tabs, cards and dialogs behave there. A test usually
 * prepares the player's saved state, restarts the game where a later run matters, enters the home
 * scene and then reads the open dialogs or measures items on the canvas. State has to be in place
 * before the scene loads, because the greeting is chosen during that visit. Frame positions are
 * compared in canvas coordinates, and waits let glides and fades finish before anything is
 * measured.
 */
#include "competition/leaderboard/user_event_datas.h"
#include "match/entry/join_game_helper.h"
#include "match/tutorial/tutorial_datas.h"
#include "match/tutorial/tutorial_dialogs.h"
#include "match/tutorial/tutorial_step_manager.h"
#include "platform/engine/clock.h"
#include "platform/storage/preferences.h"
#include "platform/ui/label.h"
#include "player_data/language/language_manager.h"
#include "player_data/level/level_up_dialog.h"
#include "player_data/level/user_level_data.h"
#include "player_data/profile/user_profile.h"
#include "player_data/record/user_datas.h"
#include "player_data/record/user_settings.h"
#include "player_data/statistics/user_statistics.h"
#include "progression/daily_reward/daily_reward_dialog.h"
#include "progression/daily_reward/user_daily_reward_data.h"
#include "shell/core/game_define.h"
#include "shell/core/game_manager.h"
#include "shell/home/home_scene.h"
#include "shell/home/service_dialogs.h"
#include "shell/home/tab_home.h"
#include "shop/cards/card_screens.h"
#include "shop/cards/shop_card_datas.h"
#include "shop/screens/money_pages.h"
#include "shop/screens/shop_v2_dialog.h"
#include "shop/video_bonus/video_bonus_dialog_v2.h"
#include "support/game_test.h"
#include "support/home_tour.h"

namespace {

class HomeTest : public GameTest {
protected:
    /// Enters the home screen as a match's end does, leaving its greeting open.
    void EnterHome() {
        World::Current().LoadScene(SceneName::SCENE_HOME);
        Wait(2);
    }

    template <class T>
    static bool IsOpen() {
        return GameManager::Instance().IsDialog<T>();
    }

    // Brings items with different parents into one coordinate system, so that their rectangles can
    // be compared edge by edge.
    static QRectF OnCanvas(const QQuickItem* item) {
        return World::Current().Canvas()->mapRectFromItem(item, item->boundingRect());
    }

    /// Checks that the tap frame stands on `target` as `fit` says, its margin giving way where the screen ends.
    void ExpectFrameOn(const QQuickItem* target, const FrameFit& fit) const {
        const QQuickItem* frame = Find("highlight");
        // A failed ASSERT leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(frame && target);
        const QRectF area = OnCanvas(target);
        const QVector2D size = QVector2D(float(area.width()), float(area.height())) + fit.grow;
        QRectF expected(QPointF(), QSizeF(size.x(), size.y()));
        // The vertical offset is negated because a fit counts upwards while item coordinates grow
        // downwards: an offset of 5 puts the centre 5 higher.
        expected.moveCenter(area.center() + QPointF(fit.offset.x(), -fit.offset.y()));
        const qreal rim = TutorialClickDialog::Edge();
        // The frame is cut off one rim inside the canvas. Uniting that limit with the target's own
        // area keeps the cut from reaching into a target that itself lies closer to the edge than
        // the rim.
        expected &= World::Current().Canvas()->boundingRect().adjusted(rim, rim, -rim, -rim).united(area);
        const QRectF shown = OnCanvas(frame);
        for (const auto edge : {&QRectF::left, &QRectF::right, &QRectF::top, &QRectF::bottom})
            EXPECT_NEAR((shown.*edge)(), (expected.*edge)(), 0.5);
    }

    static QVector2D WordsAt() {
        const auto* bubble = GameManager::Instance().FindDialog<TutorialContentDialog>();
        // Without a bubble the position is NaN. Every comparison with NaN is false, so the
        // distance checks fail instead of taking a missing bubble for a centred one.
        return bubble ? bubble->panel->LocalPosition() : QVector2D(NAN, NAN);
    }

    /// The shop's card whose price is nothing.
    QQuickItem* FreeCardOffer() const {
        // Climbs from the named control to the card that holds it, since the frame surrounds the
        // whole card while the tap goes to the control. The result is null if no such card is
        // found.
        QQuickItem* card = Find("freeCard");
        while (card && !qobject_cast<ShopCardV2Item*>(card)) card = card->parentItem();
        return card;
    }

    static void PlayGames(int played, int won) {
        UserStatistics& record = UserStatistics::Instance();
        // The wins come first: PlayGames(6, 3) passes true for games 0 to 2 and false for games 3
        // to 5.
        for (int game = 0; game < played; ++game) {
            record.PlayGame();
            record.EndMatchAI(game < won);
        }
    }
};

TEST_F(HomeTest, OnlyTheFirstVisitOfARunIsAnnouncedAndAVisitOverTheHomeScreenIsClean) {
    StartPlayer();
    int raised = 0;
    // Registration reports whether the announcement is still to come: true before the first visit,
    // false once it has been made.
    EXPECT_TRUE(HomeScene::RegisterCallbackFirstJoin({Owner(), [&raised] { ++raised; }}));
    GoHome();
    GoHome();
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(HomeScene::RegisterCallbackFirstJoin({Owner(), [&raised] { ++raised; }}));
    EXPECT_EQ(World::Current().SceneName(), SceneName::SCENE_HOME);
}

TEST_F(HomeTest, TheGreetingIsTheFirstPopUpWhoseTurnHasCome) {
    // One arranged state and the pop-ups it should lead to. Exactly one of the three flags is set
    // in each row, because one visit opens a single greeting.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool rates, greetsDaily, levelsUp;
    };
    // Builds a ladder that ran from seven days ago until yesterday, so it has ended by the time
    // the player enters. The clock is read when the case is arranged, not when the table is built.
    const auto finishedLadder = [](qint64 points) {
        return [points] {
            const qint64 now = Clock::UtcNow().toSecsSinceEpoch();
            UserEventData ladder("ladder", {}, now - 7 * 86400, now - 86400, Leaderboard::champion);
            ladder.value = points;
            UserEventDatas::Instance().StartEvent(ladder);
        };
    };
    // Half of the games are won, rounded down: 3 of 6, or 2 of 5. The rows with six and five games
    // differ in nothing else, so together they mark where the request to rate begins.
    const auto afterGames = [](int played, int lastResult) {
        return [=] {
            PlayGames(played, played / 2);
            JoinGameHelper::Instance().isWin = lastResult;
        };
    };
    const Case cases[] = {
        {"a fresh player", [] {}, false, true, false},
        {"a pending level-up gift", [] { UserLevelData::Instance().AddExp(100'000); }, false, false, true},
        {"six games and a tournament won", afterGames(6, JoinGameHelper::kTournamentWon), true, false, false},
        {"five games and a tournament won", afterGames(5, JoinGameHelper::kTournamentWon), false, true, false},
        {"a player who has rated",
         [=] {
             afterGames(6, JoinGameHelper::kTournamentWon)();
             UserSettingData::Instance().isRate = true;
         },
         false, true, false},
        // A ladder whose points were nothing asks the server for nothing, so the greeting goes on.
        {"a finished ladder without points", finishedLadder(0), false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The order matters: the game restarts, the stored key goes, the player starts, and only
        // then does the case change that player. Arranged any earlier, its changes would not
        // belong to the player who enters the home screen.
        Restart();
        Preferences::Instance().DeleteKey(GameDefine::USER_QUINDLE);
        StartPlayer({.level = 3});
        // An unfinished free card sequence would hold the greeting back and hide the result of the
        // case.
        TutorialDatas::DoneTutorialFreeCard();
        c.arrange();
        EnterHome();
        EXPECT_EQ(IsOpen<RateDialog>(), c.rates);
        EXPECT_EQ(IsOpen<DailyRewardDialog>(), c.greetsDaily);
        EXPECT_EQ(IsOpen<LevelUpDialog>(), c.levelsUp);
    }
}

TEST_F(HomeTest, ARatingNotOfferedAfterAWinIsNotOfferedAgainWithoutANewOne) {
    StartPlayer();
    PlayGames(6, 0);
    UserDailyRewardData::Instance().TakeReward(UserDailyRewardData::Instance().today, false);
    JoinGameHelper::Instance().isWin = JoinGameHelper::kRoomWon;
    EnterHome();
    EXPECT_FALSE(IsOpen<RateDialog>()) << "no draw can please a player who has won nothing";
    // The visit uses up the match result even though no dialog opened, so a later visit has no win
    // left to act on.
    EXPECT_EQ(JoinGameHelper::Instance().isWin, JoinGameHelper::kNoWin);
}

TEST_F(HomeTest, BeforeTheTutorialEndsNothingGreetsThePlayer) {
    StartPlayer();
    TutorialDatas::SetTutorialPhase(TutorialDatas::TUT_PHASE_ROOM);
    // The same experience opens the level-up dialog for a player past the tutorial, so only the
    // tutorial phase can be holding it back here.
    UserLevelData::Instance().AddExp(100'000);
    World::Current().LoadScene(SceneName::SCENE_HOME);
    Wait(2);
    EXPECT_FALSE(IsOpen<LevelUpDialog>());
    EXPECT_FALSE(IsOpen<DailyRewardDialog>());
}

TEST_F(HomeTest, ASequenceAskedForElsewhereHoldsTheGreetingBackUntilItsStep) {
    StartPlayer();
    TutorialDatas::DoneTutorialFreeCard();
    TutorialStepManager::RegisterAppendTutorial(TutorialStepManager::ARG_TUT_BUY_CUE, {"default"});
    EnterHome();
    EXPECT_TRUE(GameManager::Instance().OpenDialogs().isEmpty());
    EXPECT_FALSE(TutorialStepManager::CheckNoOtherTutorial()) << "a cue's sequence has no step to end it";

    // Registering an empty sequence clears the pending one, and the next visit greets the player
    // again.
    TutorialStepManager::RegisterAppendTutorial({});
    EnterHome();
    EXPECT_TRUE(IsOpen<DailyRewardDialog>());
}

TEST_F(HomeTest, OnlyRatingEndsTheRequestsToRate) {
    StartPlayer();
    TutorialDatas::DoneTutorialFreeCard();
    PlayGames(6, 3);
    // "later" has to come first, because rating ends the requests and the dialog would not open
    // for a second answer.
    for (const char* answer : {"later", "rate"}) {
        SCOPED_TRACE(answer);
        // Set again on each pass, since entering the home screen consumes the result.
        JoinGameHelper::Instance().isWin = JoinGameHelper::kTournamentWon;
        EnterHome();
        ASSERT_TRUE(IsOpen<RateDialog>());
        TapEach({answer});
        // Wrapping the word in a std::string compares its letters; two plain pointers would
        // compare addresses.
        EXPECT_EQ(UserSettingData::Instance().isRate, answer == std::string("rate"));
    }
}

TEST_F(HomeTest, TheTutorialFramesTheFirstBoxAndThenTheFirstRoomWithTheCoachInTheMiddle) {
    LoadGame();
    UserProfile::Instance().AddBooster("Test", BoosterType::BOX_NOMAL, 1);
    // The room's fit is smaller than its card: 9 less on each side and 10 less in height. Raised
    // by 5, the frame begins level with the card's top edge and ends 10 above its bottom edge.
    for (const auto& [phase, target, fit] :
         {std::tuple{TutorialDatas::TUT_PHASE_BOX, "normalBox", FrameFit{}},
          {TutorialDatas::TUT_PHASE_ROOM, "room0", FrameFit{.grow = {-18, -10}, .offset = {0, 5}}}}) {
        SCOPED_TRACE(target);
        // The phase is set before the restart, so that the run which follows begins in it.
        TutorialDatas::SetTutorialPhase(phase);
        Restart();
        LoadGame();
        EnterHome();
        // The rule of the room's frame is the card's, shadow and all.
        const QQuickItem* control = Find(target);
        ExpectFrameOn(phase == TutorialDatas::TUT_PHASE_ROOM ? control->parentItem() : control, fit);
        // The bubble's position is measured from the middle, so a length near zero means that it
        // is centred.
        EXPECT_LT(WordsAt().length(), 0.5f);
    }
}

TEST_F(HomeTest, InALaterRunOneFrameLeadsFromTheShopToTheFreeCardOnceAndHoldsTheGreetingBack) {
    // One step of the sequence: the control to be framed, how the frame fits it, where the words
    // stand and what is tapped to go on.
    struct Stop {
        const char* target;
        FrameFit fit;
        QVector2D words;
        const char* tap;
    };
    // Growth and offsets are given in world units and scaled to canvas units. Only the shop's step
    // shifts its frame, left and up, and moves the words away from the middle.
    const Stop stops[] = {
        {"shop",
         {.grow = QVector2D(0.3f, 0.2f) * Node::kWorldUnit, .offset = QVector2D(-0.1f, 0.1f) * Node::kWorldUnit},
         {300, -100},
         "shop"},
        {"cardsTab", {.grow = QVector2D(0.3f, 0.2f) * Node::kWorldUnit}, {}, "cardsTab"},
        {"freeCard", {.grow = QVector2D(0.3f, 0.2f) * Node::kWorldUnit}, {}, "freeCard"},
    };
    StartPlayer();
    // The sequence belongs to a later run, so the player is started once and the game is then
    // restarted.
    Restart();
    LoadGame();
    ASSERT_TRUE(TutorialDatas::CheckNeedShowTutorialFreeCard());
    EnterHome();
    EXPECT_FALSE(IsOpen<DailyRewardDialog>());
    const TutorialClickDialog* frame = GameManager::Instance().FindDialog<TutorialClickDialog>();
    ASSERT_TRUE(frame);

    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.target);
        ASSERT_TRUE(WaitUntil([this] { return Find("highlight"); }, 1)) << "the frame reaches its target at once";
        // The frame is found as soon as it appears; the extra time lets it come to rest before its
        // edges are measured.
        Wait(0.6f);
        // This compares addresses on purpose. The loop variable refers into the table, so the
        // pointers are equal for the last entry alone, where the whole card is measured instead of
        // the named control.
        const QQuickItem* target = stop.tap == stops[2].tap ? FreeCardOffer() : Find(stop.target);
        ExpectFrameOn(target, stop.fit);
        EXPECT_TRUE(OnCanvas(Find("highlight")).contains(OnCanvas(target))) << "the frame encloses its target";
        EXPECT_LT((WordsAt() - stop.words).length(), 0.5f);
        Tap(stop.tap);
        // A tap elsewhere straight after, while the next target comes into view, is held back.
        Step(2);
        // This tap must change nothing. The same frame object stays open for the next stop, and
        // after the last stop there is none.
        Tap("looksTab");
        EXPECT_EQ(GameManager::Instance().FindDialog<TutorialClickDialog>(),
                  stop.tap == stops[2].tap ? nullptr : frame);
    }
    Wait(3);
    // The card's type changes only if the tap went through the frame to the card, so this tells a
    // real claim from a sequence that merely ended.
    EXPECT_NE(ShopCardDatas::Instance().typeCard, ShopCardType::FREE) << "the last tap reached the card";
    EXPECT_FALSE(TutorialDatas::CheckNeedShowTutorialFreeCard());
    EXPECT_TRUE(TutorialStepManager::CheckNoOtherTutorial());
}

TEST_F(HomeTest, TheCoachSpeaksTheLanguageChosenWhileHerWordsAreUp) {
    LoadGame();
    TutorialDatas::SetTutorialPhase(TutorialDatas::TUT_PHASE_ROOM);
    Restart();
    LoadGame();
    EnterHome();
    // Looks the text up afresh on each call, so the second check expects the words in the new
    // language and not those first shown.
    const auto words = [] {
        return LanguageManager::GetString("TUTORIALV2_STEP_FINDMATCH", LanguageCategory::Tutorial);
    };
    ASSERT_TRUE(Shows(words()));
    LanguageManager::Instance().ChangeLanguage(LanguageDefine::Arabic);
    EXPECT_TRUE(Shows(words())) << words().toStdString();
}

/// The tutorial's frames at the squarest and the widest window, for a reader of either direction.
class TutorialFrameTest : public HomeTest, public testing::WithParamInterface<std::pair<QSize, LanguageDefine>> {
protected:
    /// Starts the player's next run at the tutorial's `phase`, in the window and language of the case.
    void RunAtPhase(int phase) {
        // Set before the restart so that the window comes up in this size. The first run then
        // receives the box, the language and the phase, and the second restart begins a run that
        // finds them all in place.
        options.windowSize = GetParam().first;
        Restart();
        LoadGame();
        UserProfile::Instance().AddBooster("Test", BoosterType::BOX_NOMAL, 1);
        LanguageManager::Instance().ChangeLanguage(GetParam().second);
        TutorialDatas::SetTutorialPhase(phase);
        Restart();
        LoadGame();
        EnterHome();
    }
};

TEST_P(TutorialFrameTest, EachFrameEnclosesItsControlAndCutsNoneOfItsWords) {
    for (const auto& [phase, control] :
         {std::pair{TutorialDatas::TUT_PHASE_BOX, "normalBox"}, {TutorialDatas::TUT_PHASE_ROOM, "room0"}}) {
        SCOPED_TRACE(control);
        RunAtPhase(phase);
        ExpectFrameEncloses(Find(control));
    }

    // The final phase is what makes the free card steps due, as the next line confirms before any
    // frame is looked for.
    RunAtPhase(TutorialDatas::TUT_PHASE_FINAL);
    ASSERT_TRUE(TutorialDatas::CheckNeedShowTutorialFreeCard());
    for (const char* control : {"shop", "cardsTab", "freeCard"}) {
        SCOPED_TRACE(control);
        ASSERT_TRUE(WaitUntil([this] { return Find("highlight"); }, 1));
        Wait(0.6f);
        // The free card is measured as a whole card but tapped on its inner control, as the frame
        // surrounds the card.
        ExpectFrameEncloses(control == std::string("freeCard") ? FreeCardOffer() : Find(control));
        Tap(control);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, TutorialFrameTest,
                         testing::Values(std::pair(QSize(1024, 768), LanguageDefine::English),
                                         std::pair(QSize(2400, 1080), LanguageDefine::Arabic),
                                         std::pair(QSize(1024, 768), LanguageDefine::Arabic)),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, and must
                             // differ, so size and language are joined without separators, as in
                             // "2400x1080Arabic".
                             const QSize size = info.param.first;
                             return std::to_string(size.width()) + "x" + std::to_string(size.height()) +
                                    (info.param.second == LanguageDefine::Arabic ? "Arabic" : "English");
                         });

TEST_F(HomeTest, ADialogOverTheFreeCardStepsPutsTheFrameAsideUntilItCloses) {
    StartPlayer();
    Restart();
    LoadGame();
    EnterHome();
    // Tapping the frame itself counts as tapping the shop beneath it, which moves the sequence on
    // to the cards tab.
    TapEach({"highlight"});
    GameManager::Instance().OnShowDialog<PurchaseSuccessDialog>();
    Wait(1);
    EXPECT_FALSE(Find("highlight")) << "the frame stands aside";
    TapEach({"thanks"});
    EXPECT_FALSE(IsOpen<PurchaseSuccessDialog>());
    ASSERT_TRUE(Find("highlight"));
    // The frame has to return to the step it was on, with its centre less than one unit from the
    // middle of the tab.
    EXPECT_LT((CentreOf(Find("highlight")) - CentreOf(Find("cardsTab"))).length(), 1);
}

TEST_F(HomeTest, AFreeCardStepWhoseCardHasBeenLeftBehindEndsAtATapAnywhereOnceItsPageRests) {
    StartPlayer();
    Restart();
    LoadGame();
    EnterHome();
    TapEach({"shop", "cardsTab"});
    Wait(1);
    ASSERT_TRUE(Find("highlight"));
    // Something turns the shop to another page under the frame.
    GameManager::Instance().FindDialog<ShopV2Dialog>()->tab->ChangeTab(int(ShopV2TabId::CUSTOMIZE));
    // Short enough to catch the page in motion. A tap now must not end the step, since the card
    // may still be coming into view.
    Wait(0.2f);
    Tap("coinWallet");
    EXPECT_TRUE(IsOpen<TutorialClickDialog>()) << "the page is still gliding";
    Wait(2);
    ASSERT_TRUE(IsOpen<TutorialClickDialog>());
    // With the page at rest and the card out of reach, any tap ends the step; otherwise the frame
    // would block the screen for good.
    TapEach({"coinWallet"});
    EXPECT_FALSE(IsOpen<TutorialClickDialog>());
}

TEST_F(HomeTest, AStripOpensItsFirstPageWithoutAClickAndATabPressClicksOnce) {
    StartPlayer();
    GoHome();
    GameManager::Instance().CloseAllDialog();
    Wait(1);
    // The baseline is taken after a first visit, so the checks count only the clicks added by
    // reopening the home screen and the shop.
    const int clicks = TimesPlayed("button_click");
    EnterHome();
    GameManager::Instance().CloseAllDialog();
    ShopV2Dialog::Open();
    Wait(1);
    EXPECT_EQ(TimesPlayed("button_click"), clicks) << "neither the home tabs nor the shop's were pressed";

    GameManager::Instance().CloseAllDialog();
    Wait(1);
    Tap("tournamentsTab");
    Wait(0.5f);
    // The press has to do both things once: switch to the page at index 1 and add a single click
    // to the baseline.
    EXPECT_EQ(TabHome::Instance()->CurrentIndex(), 1);
    EXPECT_EQ(TimesPlayed("button_click"), clicks + 1);
}

// A mode card with no words under its name gives that room to its picture and name, leaving no gap above its button.
TEST_F(HomeTest, AModeCardWithoutWordsStandsItsPictureAndNameDownToItsButton) {
    StartPlayer();
    GoHome();
    TapEach({"moreGamesTab"});
    const QQuickItem* card = Find("moreGamesNews");
    ASSERT_TRUE(card);
    const auto onScreen = [](const QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); };
    const auto* picture = card->property("picture").value<QQuickItem*>();
    const auto* play = card->property("playLabel").value<QQuickItem*>();
    // The search takes a non-const item, and the cast serves only that; the card is measured, not
    // changed.
    const std::vector<Label*> labels = FindAll<Label>(const_cast<QQuickItem*>(card));
    // Matches on the translation term instead of the visible text, so the chosen language makes no
    // difference.
    const auto name = std::ranges::find(labels, QString("Feature/CROSSADS_TITLE"), &Label::Term);
    ASSERT_TRUE(picture && play && name != labels.end());
    // The gap above the picture is the yardstick for the gap below the name: with 12 units above,
    // up to 24 are accepted below.
    const double overPicture = onScreen(picture).top() - onScreen(card).top();
    const double underName = onScreen(play->parentItem()).top() - onScreen(*name).bottom();
    EXPECT_GT(underName, 0) << "the name stands clear of the button";
    EXPECT_LE(underName, 2 * overPicture) << "a wide gap under the name";
}

TEST_F(HomeTest, AHomePageShownAgainAsItLeavesRisesFromWhereItStands) {
    StartPlayer();
    GoHome();
    GameManager::Instance().CloseAllDialog();
    Wait(1);
    Tap("specialTab");
    TabContent* special = TabHome::Instance()->Current();
    Wait(0.5f);
    EXPECT_EQ(special->LocalPosition().y(), 0) << "a page first shown stands where it is laid out";

    Tap("roomsTab");
    Wait(0.1f);
    // A tenth of a second into leaving, the page is already more than 100 units down, far enough
    // for a jump to show up.
    const float leaving = special->LocalPosition().y();
    ASSERT_LT(leaving, -100);
    Tap("specialTab");
    // Follows the lowest point over 20 frames. From -150 the page may sink to just above -200
    // while it turns round, but restarting from the bottom would take it further down and fail.
    float lowest = leaving;
    for (int frame = 0; frame < 20; ++frame) {
        lowest = std::min(lowest, special->LocalPosition().y());
        Step();
    }
    EXPECT_GT(lowest, leaving - 50) << "no jump back below the strip";
    EXPECT_EQ(special->LocalPosition().y(), 0);
}

TEST_F(HomeTest, TheHomeScreenOpensItsNewsAndItsPlayButtonClosesThem) {
    StartPlayer();
    GoHome();
    GameManager::Instance().CloseAllDialog();
    Wait(1);
    Tap("whatsNew");
    Wait(0.5f);
    ASSERT_TRUE(IsOpen<NewsDialogs>());
    Tap("accept");
    EXPECT_FALSE(IsOpen<NewsDialogs>());
}

TEST_F(HomeTest, EveryHomeDialogOnceClosedLeavesNothingMovingAndTheLadderBobsAgainWhenReopened) {
    StartPlayer({.coins = 50'000'000, .cash = 5000, .level = 60});
    GoHome();
    // Both helpers return lists, and comparing them with an empty one makes a failure print the
    // entries that were found.
    EXPECT_EQ(OpenAndCloseEveryHomeDialog(*this), QStringList());
    EXPECT_EQ(MovingOutOfSight(*this), QStringList());

    Tap("videoBonus");
    Wait(1);
    const auto* step = Find<VideoBonusItem>();
    ASSERT_TRUE(step && !step->Collected());
    // Two readings 0.2 seconds apart have to differ, which shows that the animation runs again
    // after its dialog was closed and reopened. The step must be uncollected for this to be
    // expected.
    const float scale = step->anim->LocalScale().x();
    Wait(0.2f);
    EXPECT_NE(step->anim->LocalScale().x(), scale);
}

}  // namespace
