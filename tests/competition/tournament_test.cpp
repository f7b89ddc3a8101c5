/*
 * Plays whole tournaments from the home screen's card to the result and compares coins, statistics
 * and dialogs with what the room's configuration promises. A run starts with TapCard, ReachMatch
 * waits for each table, and PlayOut or SinkBlack ends the match there, after which the bracket
 * leads on or the run is over. The pointer tests steer real shots, others take the shorter way.
 * The older tournament manager is driven directly through its callback. Coins, statistics and
 * managers are singletons, so the expected sums build up over a test.
 */
#include "competition/tournament/find_tour_dialog.h"
#include "competition/tournament/tournament_bracket_dialog_v2.h"
#include "competition/tournament/tournament_manager_v2.h"
#include "competition/tournament/win_match_dialog.h"
#include "competition/tournament_v1/tournament_bracket_dialog.h"
#include "competition/tournament_v1/tournament_manager.h"
#include "match/entry/join_game_helper.h"
#include "match/players/player_profiles.h"
#include "match/players/pool_player.h"
#include "platform/engine/text.h"
#include "player_data/language/language_manager.h"
#include "player_data/profile/user_profile.h"
#include "player_data/record/user_datas.h"
#include "shell/core/game_manager.h"
#include "shop/vip/user_vip_data.h"
#include "support/game_test.h"
#include "support/match_driver.h"
#include "support/stand_in_play.h"

namespace {

class TournamentTest : public GameTest {
protected:
    static constexpr qint64 kPurse = 30'000;

    void SetUp() override {
        StartPlayer({.coins = kPurse, .level = 20});
        GoHome();
    }

    void TapCard() { TapEach({"tournamentsTab", "tournament0"}); }

    /// Waits for the bracket to send the user to the table.
    bool ReachMatch() {
        return WaitUntil([] { return GameManager::Instance().IsChangingScene(); }, 15) && match.WaitForMatch();
    }

    /// True when the match ends with the result asked for.
    bool PlayOut(bool toWin) {
        if (!match.PlayOutByPointer(toWin)) return false;
        // Leaves the result time to reach the tournament manager, which is read next.
        Wait(0.5f);
        return TournamentManagerV2::Instance().IsMainWonLastMatch() == toWin;
    }

    // Stops at the end of the last won match without waiting for the next table, so callers that
    // go on need a ReachMatch of their own. Zero rounds succeed at once, which the exit tests rely
    // on.
    bool WinRounds(int rounds) {
        while (rounds-- > 0) {
            if (!ReachMatch() || !PlayOut(true)) return false;
        }
        return true;
    }

    // The six seconds without a scene change show that a lost run does not move on to another
    // match by itself.
    void ExpectRunLostAndGoHome() {
        ASSERT_TRUE(WaitUntil([this] { return Shows("You lost the tournament"); }));
        EXPECT_FALSE(WaitUntil([] { return GameManager::Instance().IsChangingScene(); }, 6));
        EXPECT_EQ(UserStatistics::Instance().TournamentWon(), 0);
        Tap("tourHome");
        EXPECT_TRUE(WaitUntil([] { return GameManager::Instance().GetCurrentScene() == SceneName::SCENE_HOME; }));
    }

    static qint64 Held(BoosterType type = BoosterType::COIN) { return UserDatas::Instance().Balance(type); }
    // Room 0 is the one behind the "tournament0" card, so the fee and prizes are read from the
    // configuration and not repeated here.
    static const TournamentRoomConfig& Room() { return *TournamentRoomConfigs::Instance().GetRoomConfigById(0); }

    MatchDriver match{*this};
};

/// Plays the user's matches by pointer.
class TournamentByPointerTest : public TournamentTest {
protected:
    static constexpr int kEarlierWins = 10;

    // Repeats the base setup instead of calling it, because the save has to be loaded between
    // starting the player and going home.
    void SetUp() override {
        StartPlayer({.coins = kPurse, .level = 20});
        // A player who has lost most of their games, whom the bots meet kindly.
        StartFromSave(Format(R"({"userDatas":{"statistics":{"totalGamePlayed":200,"totalGameWon":{0}}}})", kEarlierWins)
                          .toUtf8());
        GoHome();
    }
};

TEST_F(TournamentByPointerTest, ThreeWinsPayThePrizeOnceAndAVideoHalfOfItAgain) {
    const qint64 boxes = Held(Room().box.type);
    TapCard();
    QSet<QString> opponents;
    for (const QString round : {"Quarter-final", "Semi-final", "Final"}) {
        ASSERT_TRUE(ReachMatch());
        EXPECT_TRUE(Shows(round));
        // The fee is taken once, before the first match, so the balance is the same at each of the
        // three tables.
        EXPECT_EQ(Held(), kPurse - Room().fee);
        // Seat 0 is the user, seat 1 the opponent. The set ends with three ids only if no bot
        // comes back in a later round.
        opponents.insert(match.Rule().Players()[1]->PlayerId());
        ASSERT_TRUE(PlayOut(true));
    }
    EXPECT_EQ(opponents.size(), 3);

    Wait(8);
    EXPECT_TRUE(Shows("You are the champion!"));
    EXPECT_FALSE(Shows("VIP BONUS")) << "no tier, no bonus";
    EXPECT_EQ(Find<TournamentBracketDialogV2>(), nullptr);
    // The prize is five fees, of which one was paid to enter. With a fee of 5,000 that is 30,000 -
    // 5,000 + 25,000 = 50,000.
    EXPECT_EQ(Held(), kPurse + 4 * Room().fee);
    EXPECT_EQ(JoinGameHelper::Instance().isWin, JoinGameHelper::kTournamentWon);
    Tap("doubleReward");
    WatchVideo(*this);
    Wait(1);
    // The button must go after the video, or the extra half could be claimed again.
    EXPECT_EQ(Find("doubleReward"), nullptr);
    Tap("goHome");
    EXPECT_TRUE(WaitUntil([] { return GameManager::Instance().GetCurrentScene() == SceneName::SCENE_HOME; }));

    // The totals are read after a reload, so they must have been saved. The video adds half of the
    // five fees, 12,500, for 62,500 in the end.
    Restart();
    LoadGame();
    EXPECT_EQ(Held(), kPurse + 4 * Room().fee + 5 * Room().fee / 2);
    EXPECT_EQ(Held(Room().box.type), boxes + Room().box.value);
    EXPECT_EQ(UserLevelData::Instance().currentExp, Room().expGift);
    EXPECT_EQ(UserStatistics::Instance().TournamentPlayed(), 1);
    EXPECT_EQ(UserStatistics::Instance().TournamentWon(), 1);
    EXPECT_EQ(UserStatistics::Instance().TotalGameWon(), kEarlierWins + 3);
}

TEST_F(TournamentTest, AVipTierRaisesThePrizeToTheNextHundred) {
    UserVIPData& vip = UserVIPData::Instance();
    vip.AddVP(VIPConfigs::Instance().GetConfigByTier(VIPTier::YELLOW).VPNeed);
    ASSERT_EQ(vip.currentTier, VIPTier::YELLOW);
    ASSERT_EQ(vip.Multiple_WinGame(), 1.03f);
    vip.isNeedToShowTierUp = false;
    // Read after the tier has been reached, so that anything gained on the way there stays out of
    // the sum.
    const qint64 before = Held();
    TapCard();
    for (int round = 0; round < kTourRounds; ++round) ASSERT_TRUE(ReachMatch() && match.SinkBlack(true));
    Wait(8);
    EXPECT_TRUE(Shows("You are the champion!"));
    EXPECT_TRUE(Shows("VIP BONUS"));
    // 1.03 times 25,000 is 25,750, which is raised to the next hundred, 25,800.
    EXPECT_EQ(Held(), before - Room().fee + 25'800) << "1.03 times 25,000";
}

/// The rounds won first, and whether the user then leaves rather than loses.
class TournamentExitTest : public TournamentByPointerTest, public testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(TournamentExitTest, EndsTheRunAndCostsOnlyTheFee) {
    const auto [roundsWon, leaves] = GetParam();
    TapCard();
    ASSERT_TRUE(WinRounds(roundsWon) && ReachMatch());
    // In the message that asks about leaving, No is the answer that gives up the match, and it
    // must count as a loss.
    if (leaves)
        TapEach({"menu", "leave", "messageNo"});
    else
        ASSERT_TRUE(PlayOut(false));

    ExpectRunLostAndGoHome();
    EXPECT_EQ(Held(), kPurse - Room().fee);
    // Rounds won before the exit still count as games won: after two of them the total is 10 + 2 =
    // 12.
    EXPECT_EQ(UserStatistics::Instance().TotalGameWon(), kEarlierWins + roundsWon);
    // The bracket position stays at the round in which the run ended, so its number equals the
    // rounds won.
    EXPECT_EQ(int(TournamentManagerV2::Instance().PlayerFraction()), roundsWon);
}

// Range leaves out its upper end, so the rounds won first go from 0 to kTourRounds - 1, each once
// with leaving and once with losing.
INSTANTIATE_TEST_SUITE_P(EachRound, TournamentExitTest,
                         testing::Combine(testing::Range(0, kTourRounds), testing::Bool()));

TEST_F(TournamentTest, ARunAfterALostOneStartsFromAFreshDraw) {
    TapCard();
    ASSERT_TRUE(ReachMatch() && match.SinkBlack(false));
    ExpectRunLostAndGoHome();
    Wait(2);
    GameManager::Instance().CloseAllDialog();
    Wait(1);
    // An ad may or may not come up on the way home; if it does, it has to go before the card can
    // be tapped.
    if (Find("closeAd")) CloseAd(*this);

    TapCard();
    ASSERT_TRUE(WinRounds(1) && ReachMatch());
    EXPECT_TRUE(Shows("Semi-final"));
    // The user has only just reached the semi-final, so the final's second place must be empty. A
    // player there would be left over from the first run.
    EXPECT_FALSE(TournamentManagerV2::Instance().Bracket().Round(TourPairFraction::FINAL).front().playerModels[1]);
    EXPECT_EQ(Held(), kPurse - 2 * Room().fee);
}

TEST_F(TournamentTest, ACancelledSearchOrAFeeThatCannotBePaidStartsNothing) {
    TapCard();
    Tap("cancelTour");
    Wait(5);
    // Five seconds is enough for a search that went on regardless to finish and take the fee.
    EXPECT_EQ(Held(), kPurse);

    TapCard();
    // The coins go while the search is still running, so the player could afford the fee at the
    // tap but not when it falls due. The one coin left must stay untouched.
    UserProfile::Instance().UserBooster("Test", BoosterType::COIN, kPurse - 1);
    Wait(5);
    EXPECT_EQ(Held(), 1);
    EXPECT_EQ(Find<FindTourDialog>(), nullptr);
    EXPECT_EQ(Find<TournamentBracketDialogV2>(), nullptr);
    EXPECT_EQ(UserStatistics::Instance().TournamentPlayed(), 0);
}

TEST_F(TournamentTest, TheSearchIsCancelledInSilenceAndTheBracketIsTitledForTheTournamentNotItsRoom) {
    TapCard();
    Wait(0.5f);
    // Counted after the card's own taps have sounded, so a difference can only come from the
    // cancel button.
    const int clicks = TimesPlayed("button_click");
    Tap("cancelTour");
    Wait(1);
    EXPECT_EQ(TimesPlayed("button_click"), clicks);
    EXPECT_FALSE(Find<FindTourDialog>());

    TapCard();
    ASSERT_TRUE(WaitUntil([this] { return Find<TournamentBracketDialogV2>(); }, 6));
    Wait(0.5f);
    // Looks at active labels inside the bracket alone, because the room's name may rightly be
    // shown elsewhere on the screen.
    const auto bracketShows = [this](const QString& text) {
        return std::ranges::any_of(FindAll<Label>(Find<TournamentBracketDialogV2>()), [&](const Label* label) {
            return label->IsActive() && label->Text().contains(text);
        });
    };
    EXPECT_TRUE(bracketShows("Round Quater Final"));
    EXPECT_FALSE(bracketShows(Room().DisplayName()));
}

TEST_F(TournamentTest, TheBracketsHeadlineIsWrittenAsItIsInEveryLanguage) {
    // The language changes before the bracket is built, so a translated headline would show from
    // the start.
    LanguageManager::Instance().ChangeLanguage(LanguageDefine::Germany);
    TapCard();
    ASSERT_TRUE(WaitUntil([this] { return Find<TournamentBracketDialogV2>(); }, 6));
    Wait(0.5f);
    EXPECT_EQ(Find<TournamentBracketDialogV2>()->txtConclusion->Text(), "Round Quater Final");
}

TEST_F(TournamentByPointerTest, TheLiteRunCostsAndPaysNothing) {
    // Joins through the manager, as this run is not started from the card, and the balance must
    // end exactly where it began.
    TournamentManagerV2::Instance().JoinTourLite(GameUtils::GetMainPlayer());
    ASSERT_TRUE(WinRounds(kTourRounds));
    Wait(5);
    EXPECT_TRUE(Shows("You are the champion!"));
    EXPECT_EQ(Find("doubleReward"), nullptr);
    EXPECT_EQ(Held(), kPurse);
}

class TournamentV1Test : public TournamentTest {
protected:
    static constexpr qint64 kFee = 500;

    /// Plays a run up to the final, which the user wins or loses, each match in a scene of its own.
    void Run(bool winsFinal) {
        TournamentManager& manager = TournamentManager::Instance();
        // The callback reports that a match is due. It writes to the fixture's counter, on which
        // the loop below waits round by round.
        manager.JoinTour(kFee, GameUtils::GetMainPlayer(), 7, {Owner(), [this] { ++matches_; }});
        for (int round = 1; round <= kTourRounds; ++round) {
            ASSERT_TRUE(WaitUntil([&] { return matches_ == round; }, 20));
            // An empty scene stands in for the table; the match is then decided by naming its
            // winner.
            GameManager::Instance().OnLoadScene("EmptyScene");
            Wait(2);
            const std::vector<PlayerModel> players = manager.GetMainPair()->players;
            // The user is the pair's first player. They win each round, except that a lost final
            // goes to the second player.
            manager.EndMatchMain(players.at(round < kTourRounds || winsFinal ? 0 : 1));
        }
        Wait(5);
    }

    int matches_ = 0;
};

TEST_F(TournamentV1Test, TheWinnerTakesAllEightFees) {
    Run(true);
    // The winner receives eight fees of 500 and has paid one: 30,000 - 500 + 4,000 = 33,500.
    EXPECT_EQ(Held(), kPurse + 7 * kFee);
    // Eight players make 4 + 2 + 1 = 7 pairs over the three rounds.
    EXPECT_EQ(TournamentManager::Instance().PlayingTourPair().size(), 7u);
}

TEST_F(TournamentV1Test, ALostFinalLeadsHome) {
    Run(false);
    EXPECT_EQ(Held(), kPurse - kFee);
    EXPECT_NE(Find("tourHome"), nullptr);
}

TEST_F(TournamentTest, AResultShownAgainInTheSameSceneStandsAsLaidOutAfterAWonFinal) {
    LoadEmptyScene();
    const std::vector<PlayerModel> players{GameUtils::GetMainPlayer(), GameUtils::GetRandomUser()};
    GameManager& manager = GameManager::Instance();
    auto* result = manager.OnShowDialog<WinMatchDialog>();
    // Both positions are taken before ParseData starts the animation that moves things, so they
    // are the layout to return to.
    const QVector2D trophy = result->winningTrophy->LocalPosition();
    const QVector2D pot = result->betPot->LocalPosition();
    result->ParseData(TourPairFraction::NONE, players, players[0].id, 1000, 10, {});
    Wait(6);
    ASSERT_EQ(result->vsImage->Alpha(), 0) << "the won final makes room for its buttons";
    // Makes sure the first showing really moved the pot; otherwise the checks after the second one
    // would pass without proving a thing.
    ASSERT_NE(result->betPot->LocalPosition(), pot);

    manager.CloseDialog<WinMatchDialog>();
    Wait(1);
    // The manager hands back the same dialog object, so whatever the won final faded or moved has
    // to be put back by the next ParseData.
    ASSERT_EQ(manager.OnShowDialog<WinMatchDialog>(), result);
    result->ParseData(TourPairFraction::SEMI_FINAL, players, players[0].id, 1000, 10, {});
    Wait(1);
    EXPECT_EQ(result->vsImage->Alpha(), 1);
    EXPECT_EQ(result->winningTrophy->LocalPosition(), trophy);
    EXPECT_EQ(result->betPot->LocalPosition(), pot);
    EXPECT_FALSE(result->betPot->IsActive());
}

}  // namespace
