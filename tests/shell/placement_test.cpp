/*
 * Opens screens of the running game and checks where their parts land, by comparing centres and
 * rectangles in scene coordinates. The PlacementTest cases run once in English and once in Arabic:
 * the fixture starts a player, sets the language and goes home, and an order is then checked by
 * comparing a "left of" result with RightToLeft(), so one expectation serves both directions. The
 * DialogPlacementTest cases take no language and check that notices, toasts and dialogs keep clear
 * of each other. Measurements follow a wait or a few steps where a screen has to settle, so the
 * order of tap, wait and measure matters.
 */
#include <QTextDocument>
#include <QTextLayout>

#include "competition/boards/leaderboard_result_dialog.h"
#include "competition/tournament/find_tour_dialog.h"
#include "cues/box_opening/open_box_stats_panel.h"
#include "cues/box_opening/open_box_v2_dialog.h"
#include "cues/widgets/cue_stats_panel.h"
#include "match/chat/chat_dialog.h"
#include "match/entry/join_game_helper.h"
#include "match/hud/game_menu_dialog.h"
#include "match/tutorial/tutorial_dialogs.h"
#include "platform/engine/text.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "player_data/cards/user_change_nickname.h"
#include "player_data/language/language_manager.h"
#include "progression/challenges/challenge_dialogs.h"
#include "progression/daily_reward/daily_reward_dialog.h"
#include "progression/missions/mission_datas.h"
#include "progression/missions/mission_notify.h"
#include "progression/wheel/wheel_dialog.h"
#include "shell/core/game_manager.h"
#include "shell/dialogs/text_area.h"
#include "shell/notices/notification.h"
#include "shell/notices/notify_popup_manager.h"
#include "shell/settings/setting_dialog.h"
#include "shop/cards/card_screens.h"
#include "shop/offers/package_screens.h"
#include "support/game_test.h"
#include "support/match_driver.h"
#include "support/newcomer.h"
#include "table/scene/pool_game.h"

namespace {

/// Where the middle of the letter at `at` is drawn, on one line, in the reading order the label gives its text.
qreal DrawnMiddle(const QString& plain, qsizetype at) {
    QTextLayout layout(plain, QFont());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // Only one line is created, so it has to be wide enough that the text does not wrap; a letter
    // beyond a wrap would have no place on it.
    line.setLineWidth(10000);
    layout.endLayout();
    // cursorToX gives the edge before a letter, so the mean of the edges at `at` and `at + 1` is
    // the letter's middle whichever way its run goes: edges at 30 and 22 give 26. The index has to
    // name an existing letter, so that `at + 1` is at most the text's length.
    return (line.cursorToX(int(at)) + line.cursorToX(int(at + 1))) / 2;
}

// Scene coordinates let items with different parents be compared. The result is an upright
// rectangle even for a mirrored item, so it tells where an item lies but not which way it faces.
QRectF OnScreen(const QQuickItem* item) {
    return item->mapRectToScene(item->boundingRect());
}
// Half of the canvas width, taken afresh at each call. Comparing a centre with it tells the half
// of the screen an item stands in.
float Middle() {
    return float(World::Current().Canvas()->width()) / 2;
}

/// Where things stand on the screen, for a reader of either direction, and what stays clear of a dialog.
class PlacementTest : public GameTest, public testing::WithParamInterface<LanguageDefine> {
protected:
    // The language is set before GoHome, so the home screen is entered in the language under test.
    void SetUp() override {
        StartPlayer();
        LanguageManager::Instance().ChangeLanguage(GetParam());
        GoHome();
    }

    // Arabic is the one right-to-left language known here. Another one added to the suite's values
    // would be held to the left-to-right order until this test names it too.
    bool RightToLeft() const { return GetParam() == LanguageDefine::Arabic; }
};

TEST_P(PlacementTest, TheHomeColumnsStandOnTheSidesOfTheReading) {
    // Missions lead the way: on the side a reader starts from; the offers stand on the other.
    const bool missionsLeft = CentreOf(Find("missions")).x() < Middle();
    const bool offersLeft = CentreOf(Find("videoBonus")).x() < Middle();
    // The two columns are checked separately because neither follows from the other: both could
    // stand on the same side and satisfy one of these lines. English needs true and false, Arabic
    // false and true.
    EXPECT_EQ(missionsLeft, !RightToLeft());
    EXPECT_EQ(offersLeft, RightToLeft());
}

TEST_P(PlacementTest, InAMatchTheNoticeRestsBelowTheTopBar) {
    MatchDriver match{*this};
    match.Start();
    // The notifier slots are indexed by the NotifyType value, so the cast has to name the same
    // type that is passed to Show below.
    const BaseNotifyPopup* notice =
        NotifyPopupManager::Instance().notifier[int(NotifyPopupManager::NotifyType::MISSION)];
    MissionDatas::Instance().ClearNewDay();
    // front() on an empty list is undefined, so the test stops here if there is no mission to
    // announce.
    ASSERT_FALSE(MissionDatas::Instance().missions.empty());
    NotifyPopupManager::Instance().Show(NotifyPopupManager::NotifyType::MISSION,
                                        *MissionDatas::Instance().missions.front());
    Wait(1);
    // A notice that did not come up would say nothing about overlap, so its presence is required
    // before its place is measured.
    ASSERT_TRUE(notice->IsActive());
    const QRectF rest = OnScreen(notice->panel);
    for (const Label* label : FindAll<Label>(PoolGame::Instance().topPanel)) {
        // Hidden or empty labels put no text on the bar, so their rectangles do not count as
        // something the notice could cover.
        if (label->IsActive() && !label->Text().isEmpty()) {
            EXPECT_FALSE(rest.intersects(OnScreen(label))) << label->Text().toStdString();
        }
    }
}

TEST_P(PlacementTest, ANoticeOfAMissionLeadsWithItsIconFromTheSideAReaderStartsFrom) {
    MissionDatas::Instance().ClearNewDay();
    ASSERT_FALSE(MissionDatas::Instance().missions.empty());
    NotifyPopupManager::Instance().Show(NotifyPopupManager::NotifyType::MISSION,
                                        *MissionDatas::Instance().missions.front());
    Wait(1);
    // The cast is unchecked and relies on the MISSION slot holding a MissionNotify. It is needed
    // to reach the icon and the name, which are read below.
    const auto* notice = static_cast<const MissionNotify*>(
        NotifyPopupManager::Instance().notifier[int(NotifyPopupManager::NotifyType::MISSION)]);
    ASSERT_TRUE(notice->IsActive());
    const Label* name = notice->txtName;
    EXPECT_EQ(CentreOf(notice->imgIcon).x() < CentreOf(name).x(), !RightToLeft());
    // The text is drawn by a child item of the label, and the last child is the one asked.
    // effectiveHorizontalAlignment is the alignment after mirroring, so it shows the side the
    // words really start from, where the plain alignment property may still name the unmirrored
    // one.
    const QQuickItem* line = name->childItems().back();
    EXPECT_EQ(line->property("effectiveHorizontalAlignment").toInt(), RightToLeft() ? Qt::AlignRight : Qt::AlignLeft)
        << "the name starts beside the icon";
}

TEST_P(PlacementTest, AShootersNameKeepsItsFullStopAtItsEnd) {
    // A local copy, whose address goes to JoinGame below; it lives until the end of the test and
    // so outlasts the match played here.
    const GameRoomConfig room = GameRoomConfigs::Instance().configs.front();
    // Both names are Latin and end in a full stop. A full stop has no direction of its own, so in
    // a right-to-left paragraph it would be drawn to the left of the name unless something binds
    // it to the letters.
    const QStringList names = {"Ada L.", "Yusuf N."};
    JoinGameHelper::Instance().JoinGame(
        &room, {{"ada", names[0], "3", 0, false, 7}, {"yusuf", names[1], "8", 0, false, 12}}, GameType::Standard);
    MatchDriver match{*this};
    ASSERT_TRUE(match.WaitForMatch());
    // The toasts are collected after the break, so that those of the break and of the following
    // turn are among them.
    ASSERT_TRUE(match.SkipBreak());
    int named = 0;
    for (const QString& toast : match.TakeToasts()) {
        Label label;
        label.SetText(toast);
        QTextDocument drawn;
        // The document strips the markup from the styled text, so the indices below count drawn
        // characters and not tags.
        drawn.setHtml(label.StyledText());
        const QString plain = drawn.toPlainText();
        for (const QString& name : names) {
            const qsizetype stop = plain.indexOf(name) + name.size() - 1;
            // indexOf gives -1 for a name that is not in the toast. For a name of 6 letters, stop
            // is then -1 + 6 - 1 = 4, below 5, and the name is skipped; found at 0, stop is 5 and
            // the check goes on.
            if (stop < name.size() - 1) continue;
            ++named;
            // The name is read left to right in both languages, so its full stop has to lie to the
            // right of the letter before it in Arabic as well.
            EXPECT_GT(DrawnMiddle(plain, stop), DrawnMiddle(plain, stop - 1)) << toast.toStdString();
        }
    }
    // Without this count the test would pass when no toast named a player, since the loop would
    // then compare nothing.
    EXPECT_GE(named, 2) << "the break and the turn that follows it name their shooters";
}

TEST_P(PlacementTest, AFramedDialogClosesFromTheCornerWhereTheReadingEnds) {
    // Top right, or top left for a right-to-left reader, and clear of the frame's other texts.
    const auto expectCloseAtTheEnd = [this](const char* dialog) {
        Wait(1);
        QQuickItem* close = Find("close");
        // A fatal assertion inside a lambda leaves the lambda, not the test, so after a failure
        // here the remaining dialogs are still tried.
        ASSERT_TRUE(close) << dialog;
        QQuickItem* frame = close->parentItem();
        EXPECT_EQ(CentreOf(close).x() < CentreOf(frame).x(), RightToLeft()) << dialog;
        // The frame carries its title as a dynamic property. If it is not set, value gives null,
        // and then no label is exempt from the overlap check below.
        const auto* title = frame->property("title").value<Label*>();
        for (const Label* label : FindAll<Label>(frame)) {
            // The title is the one shown text that may share space with the close button.
            if (label != title && label->IsActive() && !label->Text().isEmpty()) {
                EXPECT_FALSE(OnScreen(close).intersects(OnScreen(label)))
                    << dialog << ": " << label->Text().toStdString();
            }
        }
    };
    GameManager& dialogs = GameManager::Instance();
    for (const char* button : {"achievements", "missions", "daily", "vip"}) {
        Tap(button);
        expectCloseAtTheEnd(button);
        // Find("close") goes by name alone, so one dialog has to be gone before the next is
        // opened, or the wrong button could be measured.
        dialogs.CloseAllDialog();
        Wait(1);
    }
    dialogs.OnShowDialog<ChatDialog>();
    expectCloseAtTheEnd("chat");
    dialogs.CloseAllDialog();

    MatchDriver match{*this};
    match.Start();
    Tap("menu");
    // The menu is seen open here, so that its absence after Escape means that the key closed it.
    ASSERT_TRUE(Find<GameMenuDialog>());
    expectCloseAtTheEnd("pause");
    PressKey(Qt::Key_Escape);
    Wait(1);
    EXPECT_FALSE(Find<GameMenuDialog>()) << "Escape closes the pause menu wherever its close stands";
}

TEST_P(PlacementTest, TheBottomBarRunsTheReadingWay) {
    // The shops lead from the side a reader starts from; the box shop and then the boxes follow at the other end.
    const auto leftOf = [this](const char* first, const char* second) {
        return CentreOf(Find(first)).x() < CentreOf(Find(second)).x();
    };
    // The first two checks fix the ends of the bar to halves of the screen, and the three after
    // them fix the order. The order alone would also hold for a bar bunched up in one half.
    EXPECT_EQ(CentreOf(Find("shop")).x() < Middle(), !RightToLeft());
    EXPECT_EQ(CentreOf(Find("normalBox")).x() < Middle(), RightToLeft());
    EXPECT_EQ(leftOf("news", "boxShop"), !RightToLeft());
    EXPECT_EQ(leftOf("boxShop", "normalBox"), !RightToLeft());
    EXPECT_EQ(leftOf("normalBox", "legendaryBox"), !RightToLeft());
}

TEST_P(PlacementTest, PartsAtFixedPlacesLeadFromTheSideAReaderStartsFrom) {
    // One row of the table: the buttons to tap from the home screen, then the names of two parts
    // in reading order.
    struct Screen {
        QStringList taps;
        const char* first;
        const char* then;
    };
    const Screen screens[] = {
        {{"shop", "boxesTab"}, "buyBox", "buyThreeBoxes"},
        {{"offers"}, "packageName", "buyPackage"},
        {{"vip"}, "currentTier", "nextTier"},
        {{"miniGamesTab", "wheel"}, "freeSpinName", "freeSpinClock"},
    };
    for (const Screen& screen : screens) {
        // The taps of each row start from the home screen, so whatever the row before left open is
        // closed first.
        GameManager::Instance().CloseAllDialog();
        Wait(1);
        TapEach(screen.taps);
        const QQuickItem* first = Find(screen.first);
        const QQuickItem* then = Find(screen.then);
        // Find gives null for a name that is not on the screen, so a wrong or missing part ends
        // the test here, before its centre is asked for.
        ASSERT_TRUE(first && then) << screen.first;
        EXPECT_EQ(CentreOf(first).x() < CentreOf(then).x(), !RightToLeft())
            << screen.first << " comes after " << screen.then;
    }

    // A box's counted goods: the picture, then the amount.
    GameManager::Instance().CloseAllDialog();
    const auto* box = GameManager::Instance().OnShowDialog<OpenBoxV2Dialog>(BoosterType::BOX_NOMAL);
    // The box is stepped through until its counted goods come up, with at most five rounds so that
    // a box that does not show them ends in a failure and not in an endless loop. The group is
    // asked for again after the wait, because it may have appeared meanwhile and a further tap
    // could move past it.
    for (int step = 0; step < 5 && !box->statPanel->goGroupBooster->IsActive(); ++step) {
        Wait(3.5f);
        if (!box->statPanel->goGroupBooster->IsActive()) Tap("boxStep");
    }
    ASSERT_TRUE(box->statPanel->goGroupBooster->IsActive());
    EXPECT_EQ(CentreOf(box->statPanel->imgBoosterIcon).x() < CentreOf(box->statPanel->txtAmount).x(), !RightToLeft());

    // The chat's tabs, then its mute button; a tournament search's lamps; the second place, then the third.
    GameManager& dialogs = GameManager::Instance();
    dialogs.CloseAllDialog();
    dialogs.OnShowDialog<ChatDialog>();
    Wait(1);
    EXPECT_EQ(CentreOf(Find("emojisTab")).x() < CentreOf(Find("muteChat")).x(), !RightToLeft());
    dialogs.CloseAllDialog();
    const auto* search = dialogs.OnShowDialog<FindTourDialog>();
    Wait(1);
    // Only the first and the last lamp are compared, which is enough to tell the direction of the
    // row.
    EXPECT_EQ(CentreOf(search->lightProcess.front()).x() < CentreOf(search->lightProcess.back()).x(), !RightToLeft());
    dialogs.CloseAllDialog();
    const auto* podium = dialogs.OnShowDialog<LeaderboardResultDialog>();
    Wait(1);
    EXPECT_EQ(CentreOf(podium->top2).x() < CentreOf(podium->top3).x(), !RightToLeft());
}

TEST_P(PlacementTest, AButtonsCaptionOfTwoLinesStaysOnItsFace) {
    auto* button = World::Instantiate<Button>("Kit/KitButton", World::Current().Overlay());
    button->setSize({300, 92});
    auto* caption = button->property("label").value<Label*>();
    // The number fills the placeholder of the translated text, so the caption is measured as
    // filled in, in the language under test.
    caption->SetText(Format(LanguageManager::GetString("CHAMPION_PLAY_MATCH", LanguageCategory::Feature), 5));
    // The steps come between setting the text and reading the caption's height, so that the layout
    // can follow the new text.
    Step(2);
    EXPECT_LE(caption->height(), button->height());
}

TEST_P(PlacementTest, TheChallengesCueLiesClearOfItsStatistics) {
    TapEach({"challenge"});
    const auto* dialog = Find<ChallengeDialogs>();
    ASSERT_TRUE(dialog);
    const CueStatUI* cue = dialog->cueStats;
    // Clearance is measured against the background behind the cue, while the order below goes by
    // the cue picture itself.
    EXPECT_FALSE(OnScreen(cue->imgBgCue).intersects(OnScreen(cue->cueStats)));
    EXPECT_EQ(CentreOf(cue->cueStats).x() < CentreOf(cue->imgCue).x(), RightToLeft())
        << "the statistics follow the cue";
}

TEST_P(PlacementTest, TheSettingsSlideInFromTheSideTheyStandOn) {
    Tap("settings");
    // Two steps, not a wait: the drawer has to be caught while it is still on its way, since its
    // starting place is compared with its resting place.
    Step(2);
    const Node* drawer = Find<SettingDialog>()->panel;
    const float start = CentreOf(drawer).x();
    Wait(1);
    const float end = CentreOf(drawer).x();
    const QRectF rest = OnScreen(drawer);
    // Scene x grows to the right, so coming in from the left means a rising x. At rest the drawer
    // has to touch its own edge of the screen to within one unit: x 0 in Arabic, the canvas width
    // in English.
    if (RightToLeft()) {
        EXPECT_LT(start, end) << "the drawer comes in from the left";
        EXPECT_NEAR(rest.left(), 0, 1);
    } else {
        EXPECT_GT(start, end) << "the drawer comes in from the right";
        EXPECT_NEAR(rest.right(), World::Current().Canvas()->width(), 1);
    }

    Tap("close");
    Wait(1);
    // The halves are compared after the slide out as well: a drawer that crossed the screen on
    // leaving would end up in the other half.
    EXPECT_EQ(CentreOf(drawer).x() < Middle(), RightToLeft()) << "it leaves the way it came";
}

TEST_P(PlacementTest, TheCardShopsClockStandsClearOfItsTitle) {
    TapEach({"shop", "cardsTab"});
    auto* cards = Find<ShopV2CardTabContent>();
    ASSERT_TRUE(cards);
    // The parent of the timer text is measured, so that the whole clock counts and not just its
    // digits.
    const QRectF clock = OnScreen(cards->txtTimer->parentItem());
    const QString term = LanguageManager::GetString("SHOP_TAB_CARDS", LanguageCategory::Feature);
    const auto labels = FindAll<Label>(cards);
    // The title is found by its translated text, since the search goes over all labels of the
    // page. Comparing the Text projection needs the term in the language now in use.
    const auto title = std::ranges::find(labels, term, &Label::Text);
    ASSERT_NE(title, labels.end());
    const QRectF heading = OnScreen(*title);
    const float ink = float((*title)->PreferredWidth());
    // The heading's rectangle can be wider than its words, so it is cut to the words on the side
    // they start from. With a heading 400 wide and words of 150, English moves the right edge by
    // 150 - 400 = -250 and Arabic moves the left edge by 250; both leave 150.
    const QRectF words = RightToLeft() ? heading.adjusted(heading.width() - ink, 0, 0, 0)
                                       : heading.adjusted(0, 0, ink - heading.width(), 0);
    EXPECT_FALSE(clock.intersects(words));
    EXPECT_EQ(clock.center().x() < Middle(), RightToLeft()) << "the clock stands at the end of the title's line";
}

TEST_P(PlacementTest, AnOffersArtTurnsWithTheReadingSoThatItsGlintsStayOffTheName) {
    TapEach({"offers"});
    const auto* card = Find<PackageBonusContent>();
    ASSERT_TRUE(card);
    // The art's own left edge lands on the side the name does not stand on.
    const Picture* art = card->imgBg;
    // Mapping the two side points shows mirroring, which a bounding rectangle would hide. Both
    // points are taken at half the height, so that they differ only along the picture's width; in
    // a mirrored picture the left one lands to the right of the other.
    const float artLeft = float(art->mapToScene(QPointF(0, art->height() / 2)).x());
    const float artRight = float(art->mapToScene(QPointF(art->width(), art->height() / 2)).x());
    EXPECT_EQ(artLeft > artRight, RightToLeft());
    EXPECT_EQ(CentreOf(Find("packageName")).x() < CentreOf(card).x(), !RightToLeft());
}

TEST_P(PlacementTest, TheEventRulesAreReadFromTheSideAReaderStartsFrom) {
    TapEach({"miniGamesTab", "eventMode"});
    // The rules may come some time after the tap, so the test waits for one of them before it asks
    // for either centre.
    ASSERT_TRUE(WaitUntil([this] { return Find("prizeRule"); }));
    EXPECT_EQ(CentreOf(Find("potRule")).x() < CentreOf(Find("prizeRule")).x(), !RightToLeft());
}

TEST_P(PlacementTest, APagersNextArrowStandsOnTheSideTheReadingGoesOn) {
    TapEach({"daily"});
    const QQuickItem* next = Find("nextPage");
    ASSERT_TRUE(next);
    // Onward is to the right in English, so the next arrow may be left of the previous one only in
    // Arabic.
    EXPECT_EQ(CentreOf(next).x() < CentreOf(Find("previousPage")).x(), RightToLeft());
}

TEST_P(PlacementTest, ARewardsRowRunsFromThePrizeToItsCollectButtonTheReadingWay) {
    // Checks a collect panel's parts in pairs of neighbours, which fixes the order of the whole
    // row. The bonus picture is passed in because the two kinds of panel keep it under different
    // members.
    const auto runsOnward = [this](const CollectPanel* row, const QQuickItem* bonus) {
        ASSERT_TRUE(row && row->IsActive());
        const std::vector<const QQuickItem*> parts{row->booster, bonus, row->txtValue, row->btCollect};
        for (size_t part = 1; part < parts.size(); ++part)
            EXPECT_EQ(CentreOf(parts[part - 1]).x() < CentreOf(parts[part]).x(), !RightToLeft()) << part;
    };
    TapEach({"daily", "claim"});
    Wait(4);
    const auto* daily = Find<DailyRewardCollect>();
    // The argument is worked out before the lambda can check the row, so a panel that was not
    // found must not be dereferenced here.
    runsOnward(daily, daily ? daily->imgCurTier : nullptr);

    GameManager::Instance().CloseAllDialog();
    Wait(1);
    TapEach({"miniGamesTab", "wheel", "spin"});
    // The panel is looked for once, with no retry, so this wait has to outlast the spin of the
    // wheel.
    Wait(9);
    const auto* wheel = Find<WheelCollect>();
    runsOnward(wheel, wheel ? wheel->imgX : nullptr);
}

TEST_P(PlacementTest, TheModeCardsDescribeTheirGamesAtTheirFullSize) {
    const std::pair<const char*, QStringList> pages[] = {
        {"specialTab", {"MODE_NINE_DES", "MODE_QUICKFIRE_DES", "MODE_FRIEND_DES", "MODE_CHAMPION_DES"}},
        {"miniGamesTab", {"MODE_LUCKYSHOT_DES", "MODE_EVENT_DES"}},
    };
    for (const auto& [tab, terms] : pages) {
        TapEach({tab});
        // The labels are gathered again after each tap, because the cards searched for belong to
        // the tab just opened.
        const std::vector<Label*> labels = FindAll<Label>(World::Current().Canvas());
        for (const QString& key : terms) {
            // Labels carry their term with its category in front, so the key alone would match
            // nothing.
            const QString term = "Feature/" + key;
            const auto label = std::ranges::find_if(
                labels, [&term](const Label* shown) { return shown->IsActive() && shown->Term() == term; });
            ASSERT_NE(label, labels.end()) << key.toStdString();
            // A drawn size equal to the label's own font size means that the text was not shrunk
            // to fit its card.
            EXPECT_EQ(DrawnFontSize(term), (*label)->FontSize()) << key.toStdString();
        }
    }
}

TEST_P(PlacementTest, ALessonCardsArrowPointsTheWayTheReadingGoesOn) {
    auto* card = TutorialActionDialog::Open(TutorialActionDialog::kAimLinePath);
    ASSERT_TRUE(card);
    // The button cannot be used as soon as the card opens, so its labels are read only once it can
    // be pressed.
    ASSERT_TRUE(WaitUntil([card] { return card->btAction->Interactable(); }));
    // The text as drawn, after the label has turned its marks.
    const auto drawn = [](const QQuickItem* label) {
        for (const QQuickItem* line : label->childItems())
            if (line->isVisible()) return line->property("text").toString().trimmed();
        return QString();
    };
    const QList<Label*> labels = card->btAction->findChildren<Label*>();
    // The arrow and the caption are both labels inside the button. The caption is taken as the
    // first one that is not txtTime, so a further label added to the button could be picked in its
    // place.
    const auto caption = std::ranges::find_if(labels, [card](const Label* label) { return label != card->txtTime; });
    ASSERT_NE(caption, labels.end());
    // The line holds its text as markup, so the arrow appears as an entity. In Arabic the sign
    // itself has to be turned, besides standing on the other side of the caption.
    EXPECT_EQ(drawn(card->txtTime), RightToLeft() ? "&lt;" : "&gt;");
    EXPECT_EQ(CentreOf(card->txtTime).x() < CentreOf(*caption).x(), RightToLeft()) << "the arrow follows the caption";
}

// The name generator ends each case in /English or /Arabic. GoogleTest demands distinct names, so
// a third language needs a name of its own here, or it would be a second "English".
INSTANTIATE_TEST_SUITE_P(Readings, PlacementTest, testing::Values(LanguageDefine::English, LanguageDefine::Arabic),
                         [](const auto& info) { return info.param == LanguageDefine::Arabic ? "Arabic" : "English"; });

using DialogPlacementTest = GameTest;

TEST_F(DialogPlacementTest, TheNicknameDialogStandsAboveTheMiddleOverADimmedScreen) {
    StartPlayer();
    GoHome();
    auto* dialog = GameManager::Instance().OnShowDialog<UserChangeNickname>();
    Wait(1);
    const QRectF canvas(QPointF(), World::Current().Canvas()->size());
    // The length of the difference checks both axes at once: the panel has to be centred across
    // the screen and 180 units off the centre along y, within one unit in all.
    EXPECT_LT((CentreOf(dialog->panel) - QVector2D(canvas.center()) - QVector2D(0, 180)).length(), 1);
    EXPECT_EQ(dialog->Alpha(), 1);
    const auto dims = FindAll<Blocker>(dialog);
    // One visible blocker that covers the whole canvas is enough; others may be smaller or hidden.
    EXPECT_TRUE(std::ranges::any_of(dims, [&](const Blocker* dim) {
        return dim->isVisible() && dim->mapRectToScene(dim->boundingRect()).contains(canvas);
    })) << "nothing dims the screen behind it";
}

TEST_F(DialogPlacementTest, ANoticeWaitsWhileADialogLeavesItNoRoomAndStandsClearOfOneThatDoes) {
    StartPlayer();
    GoHome();
    NotifyPopupManager& notices = NotifyPopupManager::Instance();
    BaseNotifyPopup* notice = notices.notifier[int(NotifyPopupManager::NotifyType::MISSION)];
    // A notice counts as shown when its panel is visible as well, since being active alone does
    // not tell that it can be seen.
    const auto noticeShown = [&] { return notice->IsActive() && notice->panel->isVisible(); };

    MissionDatas::Instance().ClearNewDay();
    ASSERT_FALSE(MissionDatas::Instance().missions.empty());
    // A copy, so that both halves of the test announce the same mission whatever happens to the
    // list in between.
    const MissionData mission = *MissionDatas::Instance().missions.front();
    auto* box = GameManager::Instance().OnShowDialog<OpenBoxV2Dialog>(BoosterType::BOX_NOMAL);
    Wait(0.5f);
    notices.Show(NotifyPopupManager::NotifyType::MISSION, mission);
    Wait(1);
    EXPECT_FALSE(noticeShown()) << "the notice covers the box";

    // The count is taken before the box closes, so the differences below hold only the sounds made
    // from then on.
    const int swooshes = TimesPlayed("snd_PanelIn");
    box->OnCloseDialog();
    EXPECT_TRUE(WaitUntil(noticeShown, 10)) << "the notice never came";
    EXPECT_EQ(TimesPlayed("snd_PanelIn") - swooshes, 2) << "its coming and its going, both set out as it comes";
    Wait(4);
    // The count still has to be 2 after the notice has had time to leave: a third sound would mean
    // that its going was played again when it happened.
    EXPECT_EQ(TimesPlayed("snd_PanelIn") - swooshes, 2) << "it leaves without a sound";

    // This dialog leaves room beside it, so here the notice has to come while the dialog is still
    // open, where the box above made it wait.
    GameManager::Instance().OnShowDialog<UserChangeNickname>();
    Wait(0.5f);
    notices.Show(NotifyPopupManager::NotifyType::MISSION, mission);
    Wait(1);
    const QRectF dialog = OnScreen(Find<UserChangeNickname>()->panel);
    EXPECT_TRUE(noticeShown());
    EXPECT_FALSE(OnScreen(notice->panel).intersects(dialog));
}

TEST_F(DialogPlacementTest, ToastsOnShowGetOutOfTheWayOfACardThatOpensOverThem) {
    // The guided match opens with the breaker's toast and a mission's notice, and its first card opens a moment later.
    Newcomer player{*this};
    // The chain stops at the first step that fails, and each step needs the one before it.
    ASSERT_TRUE(player.Launch() && player.ReadWelcome() && player.AimAtBlueBall() && player.PotBlueBall());
    ASSERT_TRUE(WaitUntil([this] { return Find("messageOk") != nullptr; }));
    Wait(2);
    Tap("messageOk");
    const BaseNotifyPopup* notice =
        NotifyPopupManager::Instance().notifier[int(NotifyPopupManager::NotifyType::MISSION)];
    const Node* toast = TextArea::Instance().panel;
    ASSERT_TRUE(WaitUntil([this] { return Find<TutorialActionDialog>() != nullptr; }));
    // The card's place is taken once, as it opens, and serves as the area to be kept clear for the
    // whole loop below.
    const QRectF covered = OnScreen(Find<TutorialActionDialog>()->panel);
    bool toastShown = false;
    // Samples about three seconds in steps of a tenth, so that an overlap lasting only part of
    // that time is noticed too.
    for (float waited = 0; waited < 3; waited += 0.1f) {
        Wait(0.1f);
        EXPECT_FALSE(notice->IsActive() && OnScreen(notice->panel).intersects(covered)) << "the notice covers the card";
        EXPECT_FALSE(toast->Alpha() > 0 && OnScreen(toast).intersects(covered)) << "the toast covers the card";
        // Latches once the toast is fully opaque. Without it the test would pass if the toast
        // stayed hidden, since a hidden toast covers nothing.
        toastShown |= toast->Alpha() == 1;
    }
    EXPECT_TRUE(toastShown) << "the toast found no room beside the card";
    Tap("gotIt");
    // The notice has to be put off and not dropped: it is expected within five seconds after the
    // card is dismissed.
    EXPECT_TRUE(WaitUntil([&] { return notice->IsActive() && notice->panel->isVisible(); }, 5))
        << "the notice never came after the card";
}

TEST_F(DialogPlacementTest, TheSettingsToastStandsBesideTheirDrawer) {
    StartPlayer();
    GoHome();
    TapEach({"settings", "account"});
    Tap("copy");
    Wait(0.4f);
    const Node* banner = Notification::Instance().panel;
    // The banner has to be up at this moment, or the overlap check would pass for one that had
    // already gone.
    ASSERT_TRUE(banner->isVisible());
    EXPECT_FALSE(OnScreen(banner).intersects(OnScreen(Find<SettingDialog>()->panelID)));
}

}  // namespace
