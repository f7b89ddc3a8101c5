/*
 * Plays visits to a room through the interface, from the button on the home screen to the result,
 * and checks money, experience, statistics, chat, dialogs and leftover animation. Each test starts
 * at home with a fixed purse and level. Enter taps a button and waits out the search, and PlayRoom
 * goes on to end the match by sinking the black, so balances can be reckoned from the purse.
 * Simulated waits separate the steps, because dialogs, greetings and bubbles take time to come and
 * go. A derived fixture repeats the newcomer's test for different numbers of earlier matches.
 */
#include "cues/collection/cue_manager.h"
#include "cues/widgets/open_cue_dialog.h"
#include "match/chat/chat_bubble.h"
#include "match/chat/chat_dialog.h"
#include "match/entry/find_player_dialogs.h"
#include "match/entry/join_game_helper.h"
#include "match/players/standard_player.h"
#include "match/rooms/pool_rule_ai.h"
#include "match/tutorial/tutorial_datas.h"
#include "match/tutorial/tutorial_dialogs.h"
#include "platform/ui/picture.h"
#include "player_data/cards/user_change_nickname.h"
#include "player_data/language/language_manager.h"
#include "player_data/record/user_datas.h"
#include "player_data/statistics/user_statistics.h"
#include "progression/achievements/achievement_datas.h"
#include "shell/core/game_manager.h"
#include "shell/core/loader_utility.h"
#include "shell/utilities/game_utils.h"
#include "shop/vip/user_vip_data.h"
#include "support/game_test.h"
#include "support/home_tour.h"
#include "support/match_driver.h"
#include "support/stand_in_play.h"
#include "table/controls/swipe_tutorial.h"
#include "table/scene/pool_game.h"

namespace {

class RoomMatchTest : public GameTest {
protected:
    static constexpr qint64 kPurse = 10'000;

    void SetUp() override {
        StartPlayer({.coins = kPurse, .level = 8});
        GoHome();
    }

    /// Taps a button that starts a search, and waits for the match that follows.
    void Enter(const QString& button) {
        // Fatal checks in here end only this method, so after a failed search the calling test
        // still runs on.
        TapEach({button});
        ASSERT_TRUE(WaitUntil([] { return GameManager::Instance().IsChangingScene(); }));
        ASSERT_TRUE(match.WaitForMatch());
    }

    void PlayRoom(bool toWin) {
        Enter("room0");
        ASSERT_TRUE(match.SinkBlack(toWin));
        // Gives the result time to come up, since callers go on to look for its buttons and texts.
        Wait(5);
    }

    static qint64 Held(BoosterType type = BoosterType::COIN) { return UserDatas::Instance().Balance(type); }

    const GameRoomConfig& Room() const { return *GameRoomConfigs::Instance().GetRoomConfigById(0); }

    MatchDriver match{*this};
};

TEST_F(RoomMatchTest, AWinPaysThePotTheBoxAndTheExperienceAndAVideoTheStakeOnceMore) {
    const qint64 boxes = Held(Room().box.type);
    PlayRoom(true);
    // The fee leaves the purse on entry and the pot of two fees comes back: with a fee of 100,
    // 10,000 becomes 9,900 and then 10,100.
    EXPECT_EQ(Held(), kPurse + Room().fee);
    EXPECT_EQ(Held(Room().box.type), boxes + 1);
    EXPECT_EQ(UserLevelData::Instance().currentExp, Room().expGift);

    Tap("doubleReward");
    WatchVideo(*this);
    Wait(1);
    // The offer goes once it is used, so the stake cannot be claimed a second time.
    EXPECT_EQ(Find("doubleReward"), nullptr);

    Restart();
    LoadGame();
    // Read after a restart, so both the pot and the video's reward must have been saved.
    EXPECT_EQ(Held(), kPurse + 2 * Room().fee);
    EXPECT_EQ(UserStatistics::Instance().TotalGameWon(), 1);
}

TEST_F(RoomMatchTest, TheResultNamesTheVipBonusInItsOwnWordsWhateverTheLanguage) {
    UserVIPData::Instance().AddVP(VIPConfigs::Instance().GetConfigByTier(VIPTier::YELLOW).VPNeed);
    UserVIPData::Instance().isNeedToShowTierUp = false;
    // German is set before the result is built, so finding the English words shows that this name
    // is not translated.
    LanguageManager::Instance().ChangeLanguage(LanguageDefine::Germany);
    PlayRoom(true);
    EXPECT_TRUE(Shows("VIP BONUS"));
}

// The user's panel keeps the left side for a reader of Arabic too, so the pot won must not start under the opponent.
TEST_F(RoomMatchTest, TheRewardsOfAWinStartUnderTheUsersPanelForAReaderOfArabic) {
    LanguageManager::Instance().ChangeLanguage(LanguageDefine::Arabic);
    PlayRoom(true);
    const QQuickItem* rewards = Find("rewards");
    ASSERT_NE(rewards, nullptr);
    ASSERT_GE(rewards->childItems().size(), 3);
    const QQuickItem* pot = rewards->childItems().first();
    // The horizontal centre in scene coordinates, where a smaller x lies further left whatever the
    // language's reading direction.
    const auto centre = [](const QQuickItem* item) { return item->mapToScene({item->width() / 2, 0}).x(); };
    EXPECT_LT(centre(pot), centre(rewards));
}

// The trial is the cue's level after the offered copy's, for this match only: the collection is left as it was.
// Only a watched trial counts towards the missions of trials.
TEST_F(RoomMatchTest, AWatchedTrialCuePlaysTheNextLevelInThisMatchOnly) {
    Enter("room0");
    CueManager& cues = CueManager::Instance();
    // A reference to the collection's own entry, so the check of its level at the end would notice
    // an upgrade made by the trial. The usual stats are copied instead, to keep the values from
    // before it.
    const CueData& offered = *cues.GetDataById("tidal_wave");
    const CueStats usual = cues.CurrentCueStats();
    // The offered copy is made at level 2 below, so the trial must play with the stats of level 3.
    const CueStats trial = CueStats::CreateForRealUsing(offered.config->GetLevelStats(3), *offered.config);
    // Looks the cue up afresh at each call, since the trial changes it in the middle of the match.
    const auto userCue = [this] { return match.Rule().Players()[PoolRuleAI::kUserSeat]->player()->cue; };
    const AchievementData* trials = AchievementDatas::Instance().GetMission(MissionID::TRY_CUE);
    ASSERT_NE(trials, nullptr);

    const auto offerTrial = [&](bool watched) {
        GameManager::Instance().OnShowDialog<TryCueDialog>(CueData::CreateForBot(offered, 2));
        Wait(1);
        TapEach({"tryCue"});
        EndVideo(*this, watched);
        Wait(1);
    };
    // The unwatched video comes first, while the cue and the mission are still untouched, so any
    // effect it had would show.
    offerTrial(false);
    EXPECT_EQ(userCue(), usual);
    EXPECT_EQ(trials->step, 0);

    offerTrial(true);
    EXPECT_EQ(userCue(), trial);
    EXPECT_EQ(trials->step, 1);
    EXPECT_EQ(offered.level, 0);
    EXPECT_EQ(cues.CurrentCueId(), "default");
    EXPECT_EQ(cues.CurrentCueStats(), usual);
}

TEST_F(RoomMatchTest, ALossCostsTheFeeAndARematchMeetsTheSameBot) {
    PlayRoom(false);
    EXPECT_EQ(Held(), kPurse - Room().fee);
    // A loss earns half the room's experience and a win all of it.
    EXPECT_EQ(UserLevelData::Instance().currentExp, Room().expGift / 2);
    EXPECT_EQ(Find("doubleReward"), nullptr);

    // The id is kept before the rematch, which brings a new match with its own players.
    const QString bot = match.Rule().Players()[PoolRuleAI::kBotSeat]->PlayerId();
    Enter("rematch");
    EXPECT_EQ(match.Rule().Players()[PoolRuleAI::kBotSeat]->PlayerId(), bot);
    // The bot's win is carried into the rematch as a score of 1. The cast throws if the new match
    // is not run by PoolRuleAI.
    EXPECT_EQ(dynamic_cast<PoolRuleAI&>(match.Rule()).GetScoreByIndex(PoolRuleAI::kBotSeat), 1);
    EXPECT_EQ(Held(), kPurse - 2 * Room().fee);
}

TEST_F(RoomMatchTest, TheSearchEndsWithBothStakesInThePot) {
    TapEach({"room0"});
    // Stops as the scene begins to change, while the search dialog can still be found and its
    // animation has ended.
    ASSERT_TRUE(WaitUntil([] { return GameManager::Instance().IsChangingScene(); }));
    const FindPlayerPotManager& pot = *GameManager::Instance().FindDialog<FindPlayerDialogs>()->potManager;
    EXPECT_EQ(pot.betText->Text(), GameUtils::FormatMoneyDot(2 * Room().fee));
    for (const FindPlayerPot* stake : {pot.mainPot, pot.otherPot}) {
        EXPECT_EQ(stake->txtBet->Text(), "0");
        // The chip and its amount have gone into the pot; the empty plate stays.
        EXPECT_EQ(stake->Alpha(), 1);
        EXPECT_EQ(stake->txtBet->Alpha(), 0);
        EXPECT_EQ(stake->imgChip->Alpha(), 0);
    }
}

TEST_F(RoomMatchTest, ACancelledSearchCostsNothing) {
    TapEach({"room0", "cancelSearch"});
    // Gives a search that ran on in spite of the cancel time to take its fee.
    Wait(8);
    EXPECT_EQ(Held(), kPurse);

    PlayRoom(false);
    TapEach({"newGame", "cancelSearch"});
    Wait(8);
    // Only the match that was played has cost a fee; the cancelled search for a new one leaves the
    // purse alone.
    EXPECT_EQ(Held(), kPurse - Room().fee);
    EXPECT_EQ(GameManager::Instance().GetCurrentScene(), SceneName::SCENE_HOME);
}

TEST_F(RoomMatchTest, TheBotAnswersTheChatUnlessItIsMuted) {
    Enter("room0");
    const auto* bubble = qobject_cast<StandardPlayer*>(match.Rule().Players()[PoolRuleAI::kBotSeat])->chatBuble;
    // The bot may answer in words or with an emoji, so either one being even partly visible
    // counts.
    const auto botSpeaks = [bubble] { return bubble->canContent->Alpha() + bubble->canEmoji->Alpha() > 0; };
    Wait(6);  // for its greeting to pass

    TapEach({"chat", "muteChat", "chatLine"});
    EXPECT_FALSE(WaitUntil(botSpeaks, 4));
    // The same button now lifts the mute, and the same line gets its answer within the wait that
    // stayed silent before.
    TapEach({"chat", "muteChat", "chatLine"});
    EXPECT_TRUE(WaitUntil(botSpeaks, 4));
}

TEST_F(RoomMatchTest, EveryLineShownAboveASeatCountsAsChattingWithTheBot) {
    AchievementConfig chatting;
    chatting.id = MissionID::CHAT_WITH_AI;
    // One mission with a goal of 100 steps, so that the three lines counted here cannot complete
    // it.
    chatting.steps = {{.step = 100}};
    LoaderUtility::GetConfig<AchievementConfigs>("Games/Configs/AchievementConfigs").configs = {chatting};
    // Opened after the table is replaced, so that the missions are built from it; the reference
    // below is taken only then.
    AchievementDatas::Instance().OpenGame();
    const AchievementData& lines = *AchievementDatas::Instance().GetMission(MissionID::CHAT_WITH_AI);

    Enter("room0");
    Wait(6);
    EXPECT_EQ(lines.step, 1);  // the bot's greeting
    TapEach({"chat", "chatLine"});
    Wait(4);
    EXPECT_EQ(lines.step, 3);  // the player's line and the bot's answer
}

TEST_F(RoomMatchTest, ALineSaidSoonAfterAnotherGoesWithItAndAnEmojiTakesTheBubbleAtOnce) {
    Enter("room0");
    auto* user = qobject_cast<StandardPlayer*>(match.Rule().Players()[PoolRuleAI::kUserSeat]);
    const Node* words = user->chatBuble->canContent;
    user->ShowChatData({ChatType::HELLO, ChatKind::CONTENT, 0});
    Wait(2);
    // Said 2 after the first, this line gets no time of its own: the words still show at 2.5 and
    // are gone at 3.5, counted from the first line.
    user->ShowChatData({ChatType::HAPPY, ChatKind::CONTENT, 0});
    Wait(0.5f);
    EXPECT_EQ(words->Alpha(), 1);
    Wait(1);  // past the first line's time
    EXPECT_EQ(words->Alpha(), 0);

    user->ShowChatData({ChatType::HELLO, ChatKind::CONTENT, 0});
    Wait(1);
    user->ShowChatData({ChatType::HAPPY, ChatKind::EMOJI, 0});
    // A single frame is enough: the words go at once, without waiting out their time as they do
    // for a second line.
    Step();
    EXPECT_EQ(words->Alpha(), 0);
    Wait(0.5f);
    EXPECT_EQ(user->chatBuble->canEmoji->Alpha(), 1);
}

TEST_F(RoomMatchTest, AnEmojiMovesWhileItIsShownAndHoldsStillOnceItHasGone) {
    Enter("room0");
    Wait(6);  // for the bot's greeting to pass
    const ChatBubble* bubble = qobject_cast<StandardPlayer*>(match.Rule().Players()[PoolRuleAI::kUserSeat])->chatBuble;
    // Where the shown emoji's corners are on the screen: they move as it waves, hops or sways.
    const auto pose = [](const QQuickItem* holder) {
        QList<QPointF> corners;
        // Taking both top corners of each visible picture also catches a turn about one of them,
        // which a single point would miss.
        for (const Picture* glyph : holder->findChildren<Picture*>())
            if (glyph->isVisible()) corners << glyph->mapToScene({}) << glyph->mapToScene({glyph->width(), 0});
        return corners;
    };
    const auto moves = [&](const QQuickItem* holder) {
        const QList<QPointF> before = pose(holder);
        Wait(0.2f);
        // An emoji with nothing visible has no corners and counts as not moving, so a missing
        // picture fails the test.
        return !before.isEmpty() && pose(holder) != before;
    };

    TapEach({"chat", "emojisTab"});
    const QQuickItem* entry = Find("chatEmoji");
    ASSERT_TRUE(entry);
    EXPECT_TRUE(moves(entry)) << "in the list";
    Tap(entry);
    Wait(0.3f);
    EXPECT_EQ(bubble->canEmoji->Alpha(), 1);
    EXPECT_TRUE(moves(bubble->canEmoji)) << "over the seat";
    Wait(3.5f);
    EXPECT_EQ(bubble->canEmoji->Alpha(), 0);
    EXPECT_EQ(MovingOutOfSight(*this), QStringList());

    // The same emoji again is the one made before, moving again.
    TapEach({"chat", "emojisTab", "chatEmoji"});
    Wait(0.3f);
    // One child after two showings means that the emoji was reused and not added again.
    EXPECT_EQ(bubble->canEmoji->Children().size(), 1u);
    EXPECT_TRUE(moves(bubble->canEmoji)) << "over the seat, again";
}

TEST_F(RoomMatchTest, OnlyTheUsersOwnCombosCountTowardTheirBest) {
    Enter("room0");
    const std::vector<PoolPlayer*>& seats = match.Rule().Players();
    // The bot's combo is higher than the user's, 5 against 3, so a best that took in both seats
    // would not end at 3.
    seats[PoolRuleAI::kBotSeat]->SetCombo(5);
    EXPECT_EQ(UserStatistics::Instance().MaxCombo(), 0);
    seats[PoolRuleAI::kUserSeat]->SetCombo(3);
    EXPECT_EQ(UserStatistics::Instance().MaxCombo(), 3);
}

/// A newcomer's match, by the matches that the player had started before it.
class NewcomerRoomTest : public RoomMatchTest, public testing::WithParamInterface<int> {
protected:
    static bool HintShown() {
        const std::vector<SwipeTutorial*> hints = FindAll<SwipeTutorial>(World::Current().Canvas());
        // The arrows flash, so a hint counts as shown only while the first of them is more than
        // half opaque.
        return !hints.empty() && hints.front()->flashingArrows.first()->Alpha() > 0.5f;
    }
    bool IsRolling() const { return match.Rule().State() == GlobalState::ROLLING; }
};

INSTANTIATE_TEST_SUITE_P(RoomMatchTest, NewcomerRoomTest, testing::Values(3, 4),
                         [](const auto& info) { return "AfterMatches" + std::to_string(info.param); });

// Both ask whether the tutorial phase plus the matches played is at most 10. The break is judged at its release, with
// this match counted; the swipe hint once, as the first turn begins, before it is.
TEST_P(NewcomerRoomTest, TheBreakAsksForAFullPullUntilThisMatchMakesTheTenthAndTheHintIsJudgedBefore) {
    // The two parameters lie on either side of the limit. If the final phase were 6, three earlier
    // matches would give 6 + 3 + 1 = 10 at the break and four would give 11; the hint, judged on 9
    // and 10, shows in both.
    const int before = GetParam();
    ASSERT_EQ(TutorialDatas::TUTORIAL_PHASE(), TutorialDatas::TUT_PHASE_FINAL);
    // Set before entering, because entering counts the match: the total read below is already one
    // higher.
    UserStatistics::Instance() = UserStatistics(before, 0, 0, 0, 0, 0, 0, 0);
    Enter("room0");
    ASSERT_TRUE(match.IsUsersTurn());
    EXPECT_EQ(UserStatistics::Instance().TotalGamePlayed(), before + 1);
    Wait(1);
    EXPECT_TRUE(HintShown());

    const bool asksForFullPull = TutorialDatas::TUT_PHASE_FINAL + before + 1 <= 10;
    // Half a pull tells the two cases apart: it is refused with a message while a full pull is
    // asked for, and otherwise starts the shot.
    match.Pull(0.5f);
    Wait(0.5f);
    EXPECT_EQ(IsRolling(), !asksForFullPull);
    EXPECT_EQ(Shows(LanguageManager::GetString("TUTORIALV2_STEP_REQFULLSTRIKE", LanguageCategory::Tutorial)),
              asksForFullPull);
    if (!asksForFullPull) return;
    const auto* bubble = GameManager::Instance().FindDialog<TutorialContentDialog>();
    ASSERT_TRUE(bubble);
    const QRectF canvas = World::Current().Canvas()->boundingRect();
    const auto fromCentre = [&canvas](const QQuickItem* item) {
        // Measured from the canvas centre with y turned upwards, since Qt's y grows downwards. The
        // expected offset of (320, -210) therefore means right of the slider and below it.
        const QPointF at =
            World::Current().Canvas()->mapFromItem(item, item->boundingRect().center()) - canvas.center();
        return QVector2D(float(at.x()), float(-at.y()));
    };
    EXPECT_LT((fromCentre(bubble->panel) - fromCentre(PoolGame::Instance().fireSlider) - QVector2D(320, -210)).length(),
              0.5f)
        << "the words stand beside the slider";
    // The refusal must leave the turn usable, so a full pull now goes through.
    match.Pull(1);
    Wait(0.5f);
    EXPECT_TRUE(IsRolling());
}

TEST_F(RoomMatchTest, TheProfileChangesTheNickname) {
    // The field waits for a tap, showing its hint, and comes back empty after a name typed and left unsaved.
    const auto hintShown = [this] {
        const QString hint = LanguageManager::GetString("PROFILE_NICKNAME_HINT", LanguageCategory::Feature);
        return std::ranges::any_of(FindAll<Label>(Find<UserChangeNickname>()),
                                   [&](const Label* label) { return label->IsActive() && label->Text() == hint; });
    };
    TapEach({"profile", "changeNickname"});
    EXPECT_TRUE(hintShown());
    TapEach({"nicknameField"});
    EXPECT_FALSE(hintShown()) << "the caret stands in the field";
    Type("Bea");
    // Escape closes the dialog without saving, so the name typed must be gone when it opens again.
    PressKey(Qt::Key_Escape);
    Wait(0.5f);
    TapEach({"changeNickname"});
    EXPECT_EQ(Find<InputField>("nicknameField")->Text(), "");
    EXPECT_TRUE(hintShown());

    TapEach({"nicknameField"});
    Type(" Ada ");
    TapEach({"saveNickname"});
    EXPECT_EQ(UserInfo::Instance().nickname, " Ada ") << "the name is kept as typed";
    EXPECT_TRUE(Shows(" Ada "));

    TapEach({"changeNickname", "nicknameField"});
    // Spaces around a name are kept, but a name of nothing else is not saved and the old one
    // stays.
    Type("   ");
    TapEach({"saveNickname"});
    EXPECT_EQ(UserInfo::Instance().nickname, " Ada ") << "blanks are no name";
}

// The match's own dialogs, each opened and closed, leave nothing moving out of sight, and nor does the result that
// ends it.
TEST_F(RoomMatchTest, EveryMatchDialogOnceClosedLeavesNothingMoving) {
    Enter("room0");
    // Collects the paths that opened nothing, so that one failure lists them all. It also keeps
    // the check for movement from passing only because no dialog ever appeared.
    QStringList openedNothing;
    for (const QStringList& taps : {QStringList{"menu"}, {"menu", "menuSettings"}, {"menu", "menuCues"}, {"cues"}}) {
        const bool opened = OpenAndClose(*this, [&] {
            for (const QString& button : taps) {
                Tap(button);
                Wait(1);
            }
        });
        if (!opened) openedNothing << taps.join(" > ");
    }
    if (!OpenAndClose(*this, [&] { Tap(Find<ChatButton>()); })) openedNothing << "chat";
    // Each seat's avatar opens a card of its own, so both players' cards are tried.
    for (const StandardPlayer* player : FindAll<StandardPlayer>(World::Current().Canvas())) {
        if (!OpenAndClose(*this, [&] { Tap(player->imgAvatar); })) openedNothing << "card";
    }
    EXPECT_EQ(openedNothing, QStringList());
    EXPECT_EQ(MovingOutOfSight(*this), QStringList());

    // The result comes last because it ends the match, and the dialogs above need one under way.
    ASSERT_TRUE(match.SinkBlack(true));
    Wait(5);
    EXPECT_EQ(MovingOutOfSight(*this), QStringList()) << "the result is up";
}

}  // namespace
