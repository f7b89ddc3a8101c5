/*
 * Checks the leaderboard dialog by tapping through it as a player would, mostly against a test
 * server whose answers and request log the tests control. Most dialog tests call Open, which
 * leaves the first page loaded, and then switch tabs or scroll, waiting for the loading panel to
 * go after each step. The second group plays on the game's own local boards and follows an ended
 * board from the result pop-up to its successor.
 */
#include "competition/boards/leader_board_dialog.h"

#include <QTcpServer>

#include "competition/boards/leaderboard_result_dialog.h"
#include "competition/leaderboard/leaderboard_manager.h"
#include "cues/collection/shop_cue_configs.h"
#include "platform/device/device.h"
#include "platform/engine/text.h"
#include "player_data/cards/user_info_ingame_dialog.h"
#include "player_data/level/user_level_data.h"
#include "player_data/record/user_info.h"
#include "player_data/widgets/user_level.h"
#include "progression/daily_reward/daily_reward_dialog.h"
#include "shell/core/game_manager.h"
#include "shell/home/game_analytics_manager.h"
#include "support/crowded_boards.h"
#include "support/huge_pictures.h"
#include "support/online_test.h"
#include "support/test_http_server.h"

namespace {

constexpr auto kPageError = "CAN NOT GET LEADER BOARD DATA";

class BoardsDialogTest : public CrowdedBoardsTest {
protected:
    // A failed ASSERT ends only this helper, so the test itself goes on.
    void Open() {
        Tap("ranks");
        dialog = Find<LeaderBoardDialog>();
        ASSERT_TRUE(dialog);
        AwaitPage();
        Wait(0.6f);
    }

    void AwaitPage() {
        // The panel goes away after a failure as well as an answer, so callers must check the
        // entries or errors themselves. With no request under way this returns at once.
        ASSERT_TRUE(WaitForNetwork([this] { return !dialog->gLoadingPanel->IsActive(); }));
    }

    void Choose(const QString& tab) {
        Tap(tab);
        AwaitPage();
    }

    void ScrollToEnd() {
        // Position 0 is the bottom of the list, where the next page is asked for.
        List().SetNormalizedPosition(0);
        AwaitPage();
    }

    // Looked up through the current tab on each call, since the tab can change between calls.
    ScrollView& List() const { return *dialog->tabBase->recyclerView->scrollRect; }
    int Entries() const { return dialog->tabBase->GetCount(); }

    LeaderBoardDialog* dialog = nullptr;
};

TEST_F(BoardsDialogTest, PagesALongBoardWithAFixedNumberOfRows) {
    Open();
    // These row objects are counted again at the end: the list must reuse them and not create one
    // per entry.
    const std::vector<LeaderBoardV2Item*> rows = List().content->Children<LeaderBoardV2Item>();
    EXPECT_TRUE(rows.at(2)->txtUserName->StyledText().contains("&lt;b")) << "markup in a nickname shows as typed";
    EXPECT_TRUE(Shows("R.4"));

    // Open loaded page 1, so each scroll adds the next 20 entries, up to 600.
    for (int page = 2; page <= 30; ++page) {
        ScrollToEnd();
        ASSERT_EQ(Entries(), page * 20);
    }
    // The last scroll stopped at the end of 29 x 20 = 580 entries, and the page that then arrived
    // lies below the view.
    EXPECT_TRUE(Shows("R.580"));
    EXPECT_EQ(List().content->Children().size(), rows.size());
}

TEST_F(BoardsDialogTest, HugeAvatarsArriveAtTheSizeTheyAreDrawn) {
    const QString avatars = server.Url() + "avatars/";
    // Every avatar address gets the same huge picture; any other request gets a board of 20
    // players who point to those addresses.
    server.handler = [this, avatars, huge = HugePicture()](const HttpRequest& request) {
        if (request.url.startsWith("avatars/")) return HttpResponse{200, huge};
        return BoardsOfHugeAvatars(request, avatars, 20);
    };
    Open();
    std::vector<LeaderBoardV2Item*> rows = List().content->Children<LeaderBoardV2Item>();
    // Inactive spare rows show no player and would never get a picture, so waiting for them would
    // time out.
    std::erase_if(rows, [](const LeaderBoardV2Item* row) { return !row->IsActive(); });
    const auto downloaded = [](const LeaderBoardV2Item* row) {
        return row->imgAvatar->GetSprite().startsWith("added:");
    };
    ASSERT_TRUE(WaitForNetwork([&] { return std::ranges::all_of(rows, downloaded); }));

    for (const LeaderBoardV2Item* row : rows) {
        const QSize kept = Resources::SpritePixels(row->imgAvatar->GetSprite()).size();
        EXPECT_EQ(kept, AvatarPicture::kLargestDownload) << row->txtUserName->Text().toStdString();
    }
    // One download per visible row: players out of view cost no request, and no picture is fetched
    // twice.
    EXPECT_EQ(server.requests.filter("GET avatars/").size(), qsizetype(rows.size()));
}

TEST_F(BoardsDialogTest, AsksForTheNextPageAheadOfTheEndInProportionToTheWayScrolled) {
    Open();
    // The window of F rows aims its last row at F - 2 + (1 - v) x (n - F + 4) for the position v, and a target within
    // two rows of the end of the 20 rows asks for more.
    const int kept = int(std::ceil(List().ViewLength() / 76)) + 3;
    // This solves the formula above for a target of 17.5 with n = 20. A view 608 long keeps 608 /
    // 76 + 3 = 11 rows, which gives 8.5 / 13, about 0.65 of the way.
    const float expected = List().MaxOffset() * (19.5f - float(kept)) / float(24 - kept);
    // If no page is ever asked for, the -1 stays and fails the lower bound below.
    float asked = -1;
    // Steps of 2 are why the result may lie up to 2 beyond the expected offset.
    for (float offset = 0; offset <= List().MaxOffset() && asked < 0; offset += 2) {
        List().SetOffset(offset);
        Step(1);
        if (dialog->gLoadingPanel->IsActive()) asked = offset;
    }
    EXPECT_GE(asked, expected);
    EXPECT_LT(asked, expected + 2);
    AwaitPage();
    EXPECT_EQ(Entries(), 40);
}

TEST_F(BoardsDialogTest, EachTabIsFetchedOnceAnOpening) {
    UserInfo::Instance().SetCountryCode("PT");
    Open();
    ScrollToEnd();
    // The coin board comes last because Open and ScrollToEnd already loaded two pages of it;
    // coming back must show those 40 entries from the top without a request.
    for (const char* tab : {"vipBoard", "localRange", "worldRange", "coinBoard"}) Choose(tab);

    EXPECT_EQ(Entries(), 40);
    EXPECT_EQ(List().Offset(), 0);
    // Two of the four are the coin pages, so the four choices together add only two.
    EXPECT_EQ(server.requests.filter("/top/").size(), 4);
    EXPECT_TRUE(server.requests.contains("GET leaderboard/vippoint/top/1?pageSize=20&region=PT"));
}

TEST_F(BoardsDialogTest, AFailedPageEndsTheWaitAndIsAskedForAgain) {
    Open();
    // An unreadable answer with a success status must be treated like a server error.
    for (const int status : {200, 500}) {
        server.Reply("leaderboard/vippoint/top/1", "garbage", status);
        Choose("vipBoard");
        ExpectError(kPageError);
        EXPECT_EQ(Entries(), 0);
        // Leaving the tab makes the next round choose it anew, which must send a second request.
        Choose("coinBoard");
    }
    EXPECT_EQ(server.requests.filter("vippoint/top/1").size(), 2);

    Device::Instance().overrides.networkReachable = false;
    Choose("cueBoard");
    // Being offline gives the same error as a bad answer.
    ExpectError(kPageError);
    EXPECT_TRUE(Shows("could not be loaded"));
}

TEST_F(BoardsDialogTest, AnAnswerToAnEarlierOpeningIsDiscarded) {
    // Closed at once, this opening leaves its request unanswered while the next one sends its own.
    GameManager::Instance().OnShowDialog<LeaderBoardDialog>()->OnCloseDialog();
    dialog = GameManager::Instance().OnShowDialog<LeaderBoardDialog>();
    AwaitPage();
    // The condition never holds, so this simply waits 0.2 seconds for a late answer. Had that been
    // added, there would be more than 20 entries.
    WaitForNetwork([] { return false; }, 0.2f);
    EXPECT_EQ(Entries(), 20);
}

TEST_F(BoardsDialogTest, ARowOpensItsPlayersProfile) {
    Open();
    // The current cue is absent from the player's own list, which forces the card to fall back on
    // the local configuration.
    server.Reply("users/101",
                 R"({"success":true,"data":{"id":101,"nickname":"Marta","level":{"currentLevel":5,"currentExp":400},)"
                 R"("cues":{"currentId":"maple_leaf","cues":[]}}})");
    Tap(List().content->Children().front());
    ASSERT_TRUE(WaitForNetwork([this] { return Find<UserInfoIngameDialog>() != nullptr; }));
    const auto* card = Find<UserInfoIngameDialog>();
    ExpectError("RESPONSE GET CURRENT CUE KHÔNG CÓ TRONG LIST, LẤY TỪ DB LOCAL và PARSE FULL STAT");
    EXPECT_EQ(card->playerName->Text(), "Marta");
    EXPECT_FALSE(dialog->gLoadingPanel->IsActive());
    const float progress = UserLevelData(5, 400).CurrentPercent();
    // Guards the next check, which a nearly empty bar could otherwise pass without proving much.
    ASSERT_GT(progress, 0.1f);
    EXPECT_FLOAT_EQ(card->lvl->imgLevelBar->FillAmount(), std::min(progress, 1.0f)) << "the bar stands at once";

    const ShopCueConfig& unlisted = *ShopCueConfigs::Instance().GetConfig("maple_leaf");
    EXPECT_EQ(card->cueStat->txtCueName->Text(), unlisted.DisplayName());
    // The bar is filled in tenths: a strength of 7 would fill 0.7.
    EXPECT_FLOAT_EQ(card->cueStat->cueStats->front[0]->FillAmount(), unlisted.GetFullStat().powerStrength / 10)
        << "a cue missing from the player's list shows at its best";
}

TEST_F(BoardsDialogTest, ASilentServerLeavesNoSpinner) {
    // It accepts connections but never answers, so only the 300 ms timeout can end a request.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    RestartWith({{"gameApi", Format("http://127.0.0.1:{0}/", silent.serverPort())}, {"httpTimeoutMs", 300}});
    LoadGame();
    LoadEmptyScene();
    dialog = GameManager::Instance().OnShowDialog<LeaderBoardDialog>();
    AwaitPage();
    // The login times out separately from the page, so its error has to be awaited before it is
    // checked.
    ASSERT_TRUE(WaitForLog("LOGIN FAIL"));
    ExpectError("LOGIN FAIL");
    ExpectError(kPageError);
}

TEST_F(BoardsDialogTest, TurnsToTheRewardsAndBack) {
    Open();
    Tap("boardInfo");
    Wait(0.5f);
    for (const char* range : {"Rank 1", "Ranks 4-10", "Rank 51+"}) EXPECT_TRUE(Shows(range)) << range;
    // The same button turns the dialog both ways.
    Tap("boardInfo");
    Wait(0.5f);
    EXPECT_TRUE(Shows("R.4"));

    const auto& tiers = LeaderBoardRewardConfigs::Instance();
    // Rank 10 is the last of the range 4-10, the fourth tier, so this checks that the upper end is
    // included.
    EXPECT_EQ(tiers.GetWorldRewardByRank(10), tiers.worldConfigs[3].reward);
    EXPECT_EQ(tiers.GetLocalRewardByRank(500), tiers.localConfigs.back().reward);
}

using BoardResultTest = GameTest;

TEST_F(BoardResultTest, ABoardOfOnePlayerShowsItsOneRowAndNoLine) {
    StartPlayer();
    GoHome();
    // A single win puts the player on a board with nobody else.
    LeaderboardManager::Instance().UpdateLeaderboardWinCoin(1200);
    Wait(1);
    Tap("ranks");
    const auto* dialog = Find<LeaderBoardDialog>();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(WaitUntil([dialog] { return !dialog->gLoadingPanel->IsActive(); }));
    ASSERT_EQ(dialog->tabBase->GetCount(), 1);
    const auto* row = Find<LeaderBoardV2Item>();
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->txtUserName->Text().contains("Player"));
    // Any extra text in the list, such as a divider's label, would make the two sets of texts
    // differ.
    EXPECT_EQ(TextsShown(dialog->tabBase->recyclerView->parentItem()), TextsShown(const_cast<LeaderBoardV2Item*>(row)))
        << "the list shows its row and nothing else";
}

TEST_F(BoardResultTest, AnEndedCoinBoardShowsOnceAndTheNextBegins) {
    StartPlayer();
    GoHome();
    LeaderboardManager& boards = LeaderboardManager::Instance();
    // Kept to prove at the end that another board has taken its place.
    const QString ended = boards.TopCoin();
    boards.UpdateLeaderboardWinCoin(1200);
    SkipTime(7 * 24 * 3600);

    // Going through an empty scene makes Home load afresh, and with it the pop-ups that it shows
    // on arrival.
    const auto visitHome = [this] {
        LoadEmptyScene();
        Step();
        World::Current().LoadScene(SceneName::SCENE_HOME);
        Wait(1);
    };
    Device::Instance().overrides.networkReachable = false;
    visitHome();
    EXPECT_FALSE(Find<LeaderboardResultDialog>());
    EXPECT_TRUE(GameManager::Instance().IsDialog<DailyRewardDialog>()) << "offline, the next pop-up has its turn";
    EXPECT_FALSE(UserEventDatas::Instance().GetAllLeaderboardFinishAndNotReward(Leaderboard::gold).empty())
        << "and the result waits for a visit online";
    Device::Instance().overrides.networkReachable = true;
    // With no champion result to show, nothing stands in the way of the leaderboard's result on
    // the next visit.
    EXPECT_FALSE(GameAnalyticsManager::Instance().ShowChampionResult()) << "the ladder ended without points";

    visitHome();
    const auto* result = Find<LeaderboardResultDialog>();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->myRank->txtRank->Text(), "#1");
    // The player was alone, so second place on the podium stays hidden.
    EXPECT_FALSE(result->top2->IsActive());
    const int clicks = TimesPlayed("button_click");
    Tap("claimResult");
    EXPECT_EQ(TimesPlayed("button_click"), clicks) << "the result closes quietly";
    // Asking again after the claim shows nothing, so the result can't appear twice.
    EXPECT_FALSE(GameAnalyticsManager::Instance().ShowResultLeaderboard());
    EXPECT_NE(boards.TopCoin(), ended);
}

}  // namespace
