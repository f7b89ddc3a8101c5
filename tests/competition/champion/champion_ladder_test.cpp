/*
 * Follows a player through the champion ladder: winning, leaving, continuing and paying to start
 * over, then the end of the ladder and its results. Play and Win go through real matches on the
 * table, while ReportWin hands a win straight to the manager when only the outcome matters. The
 * tests share the player's record and coins, which SetUp prepares by starting a new player at
 * Home. The last test checks ordinals alone, in three languages.
 */
#include "competition/champion/champion_detail_dialog.h"
#include "competition/champion/champion_leaderboard.h"
#include "competition/champion/champion_manager.h"
#include "competition/champion/champion_result_dialog.h"
#include "competition/champion/pool_rule_champion.h"
#include "competition/leaderboard/board_texts.h"
#include "match/players/player_profiles.h"
#include "platform/device/device.h"
#include "platform/engine/terms.h"
#include "player_data/record/user_datas.h"
#include "shell/core/game_manager.h"
#include "shell/home/game_analytics_manager.h"
#include "support/game_test.h"
#include "support/match_driver.h"

namespace {

constexpr qint64 kWeek = 7 * 24 * 3600;
constexpr float kResultSeconds = 3;

class ChampionLadderTest : public GameTest {
protected:
    void SetUp() override {
        // Enough for one paid restart at 20,000 but not for two, which the first test relies on.
        StartPlayer({.coins = 25'000});
        GoHome();
    }

    // Needs an active ladder, since the pointer is dereferenced unchecked.
    static UserEventData& Record() { return *ChampionManager::GetActiveChampionData(); }
    static qint64 Coins() { return UserDatas::Instance().Balance(BoosterType::COIN); }

    /// Taps a button that starts the search, and returns the points on the HUD of the match that follows.
    QString Play(const QString& button) {
        Tap(button);
        // The detail dialog closing shows that the search began; without enough coins it would
        // stay open.
        EXPECT_TRUE(WaitUntil([this] { return !Find<ChampionDetailDialog>(); }));
        EXPECT_TRUE(match.WaitForMatch());
        Wait(1);
        const auto* hud = Find<TopMenuChampion>();
        // Without a HUD the result is an empty string, which fails the caller's comparison instead
        // of crashing.
        return hud ? hud->txtPoint->Text() : QString();
    }

    void Win() {
        ASSERT_TRUE(match.SinkBlack(true));
        Wait(kResultSeconds);
    }

    void ReportWin() {
        // No match is played, so the opponent is just a random user.
        ChampionManager::Instance().EndMatch(GameUtils::GetRandomUser(), true);
        Wait(kResultSeconds);
    }

    void Leave() {
        TapEach({"menu", "leave", "messageNo"});
        Wait(kResultSeconds);
    }

    MatchDriver match{*this};
};

TEST_F(ChampionLadderTest, ARunIsCountedContinuedAndStartedOver) {
    TapEach({"specialTab", "champion"});
    EXPECT_TRUE(Shows("06 days 11:59"));
    EXPECT_EQ(Play("championPlay"), "1");
    Win();
    EXPECT_EQ(Play("championNext"), "2");
    Win();
    EXPECT_TRUE(Shows("#1"));
    // The points at stake double with each win: 1, 2, 4.
    EXPECT_EQ(Play("championNext"), "4");
    // Starting the run and going on after a win cost nothing.
    EXPECT_EQ(Coins(), 25'000);

    Leave();
    // Leaving a match keeps the run, which goes on at the same 4 points.
    EXPECT_EQ(Play("championContinue"), "4");
    Leave();
    EXPECT_EQ(Play("championStartOver"), "1");
    // Starting over costs 20,000 of the 25,000 coins.
    EXPECT_EQ(Coins(), 5'000);

    Leave();
    EXPECT_FALSE(Find("championContinue")) << "there is no run to continue";
    TapEach({"championStartOver"});
    EXPECT_TRUE(Find("championStartOver")) << "the coins are short";
    // The two wins brought 1 + 2 points; the matches left early added none and took none away.
    EXPECT_EQ(Record().value, 3);

    PressKey(Qt::Key_Escape);
    EXPECT_TRUE(WaitUntil([] { return GameManager::Instance().GetCurrentScene() == SceneName::SCENE_HOME; }));
}

TEST_F(ChampionLadderTest, AnEndedLadderOffersNoMatchShowsItsResultOnceAndGivesWayToTheNext) {
    ReportWin();
    SkipTime(kWeek);
    // This win comes after the ladder's end, so it offers no next match and the record stays at 1.
    ReportWin();
    EXPECT_FALSE(Find("championNext"));
    EXPECT_EQ(Record().value, 1);

    // Home must be loaded anew for the result to pop up.
    LoadEmptyScene();
    Step();
    World::Current().LoadScene(SceneName::SCENE_HOME);
    Wait(1);
    const int clicks = TimesPlayed("button_click");
    Tap("allResults");
    EXPECT_EQ(TimesPlayed("button_click"), clicks) << "the podium gives way to the full list quietly";
    Wait(1);
    const auto* results = Find<ChampionFullResultsDialog>();
    ASSERT_TRUE(results);
    EXPECT_EQ(results->leaderboard->GetCount(), 1);
    EXPECT_EQ(results->myRank->txtPoints->Text(), "1");
    Tap("claimResult");
    EXPECT_FALSE(GameAnalyticsManager::Instance().ShowChampionResult());
    EXPECT_TRUE(Record().IsEnd());
    // The record now in use starts from zero, while the result above still showed the old point.
    EXPECT_EQ(Record().value, 0);
}

TEST_F(ChampionLadderTest, ALadderOfOneShowsItsOneRowAndNoLine) {
    ReportWin();
    // ReportWin leaves the detail dialog open; closing and reopening it fetches a list that
    // includes the win.
    GameManager::Instance().CloseDialog<ChampionDetailDialog>();
    Wait(1);
    ChampionManager::Instance().ShowChampionDetail();
    Wait(1);
    auto* ranks = Find<ChampionLeaderboard>();
    ASSERT_EQ(ranks->GetCount(), 1);
    const QStringList shown = TextsShown(ranks);
    // Guards front(), which must not be called on an empty list.
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.front().startsWith("#1 - Player"));
    EXPECT_EQ(shown, TextsShown(Find<ChampionRankItem>())) << "the list shows its row and nothing else";
}

TEST_F(ChampionLadderTest, OfflineNothingIsLeftLoading) {
    Device::Instance().overrides.networkReachable = false;
    ChampionManager::Instance().ShowChampionDetail();
    Wait(1);
    // With no network the list must drop its loading panel and not wait for an answer.
    EXPECT_FALSE(Find<ChampionLeaderboard>()->panelLoading->IsActive());
    ReportWin();
    Wait(2);
    EXPECT_TRUE(Shows("No internet connection"));
}

using ChampionOrdinalTest = GameTest;

TEST_F(ChampionOrdinalTest, GivesTheFirstThreeTheirOwnFormsAndEveryOtherNumberTheLastInEachLanguage) {
    // Each number is read from its own expected text: "112th" without its last two letters gives
    // 112.
    for (const QString text : {"1st", "2nd", "3rd", "4th", "11th", "13th", "21th", "22th", "23th", "112th"})
        EXPECT_EQ(ChampionManager::FormatMatch(text.chopped(2).toInt()), text);
    Terms::Instance().SetLanguage("Germany");
    EXPECT_EQ(ChampionManager::FormatMatch(2), "2.");
    Terms::Instance().SetLanguage("Japanese");
    // Checks the ordinal inside the whole phrase, as the player reads it.
    EXPECT_EQ(BoardTexts::Get("CHAMPION_MATCH", ChampionManager::FormatMatch(21)), "第21試合");
}

}  // namespace
