/*
 * Follows the promotion of other games from the fetched list to the news dialog and the prize for
 * installing one. A local server supplies the list and the pictures, and device overrides decide
 * which packages count as installed. Games already paid for are kept in the preferences under
 * INSTALLED_KEY, joined by semicolons, which is what stops a second payment. Fetching and
 * downloading take time, so the tests wait for a result or a log line before they look at the
 * screen.
 */
#include "platform/device/device.h"
#include "platform/storage/preferences.h"
#include "player_data/record/user_datas.h"
#include "shop/cross_promotion/cross_ad_dialogs.h"
#include "support/huge_pictures.h"
#include "support/online_test.h"
#include "support/test_http_server.h"

namespace {

class CrossPromotionTest : public OnlineTest {
protected:
    // Prepares everything the fetch depends on and then starts it. The reply and the addresses
    // must be in place before the restart, and the installed packages before the fetch, which
    // leads to the check for installs. It returns before the list has arrived, so the caller has
    // to wait.
    void Fetch(const QByteArray& list, const QSet<QString>& installed = {}) {
        server.Reply("games", list);
        RestartWith({{"crossPromotion", server.Url() + "games"}, {"storeDetails", "https://store.example/?id="}});
        StartPlayer({});
        GoHome();
        Device::Instance().overrides.installedPackages = installed;
        BrelinCrossAdManager::Instance().FetchCrossAd();
    }

    TestHttpServer server;
};

TEST_F(CrossPromotionTest, PromotesTheGamesAllowedAndTakesNoAddressFromTheList) {
    Fetch(R"({"datas": [
        {"id": 1, "package": "low", "enable": true},
        {"id": 2, "package": "a&b", "enable": true, "priority": 5, "title": "<b>Darts</b>", "_url": "file:///etc", "featured_url": "file:///etc"},
        {"id": 3, "package": "off"},
        {"id": 4, "package": "excluded", "enable": true},
        {"id": 5, "package": "billiards", "enable": true, "excludes": [4]}]})");
    const auto& games = BrelinCrossAdManager::Instance().ProcceededDatas();
    ASSERT_TRUE(Reaches(games, 2));
    // Entry 3 is not enabled, and two of the four enabled games drop out as well, one of them
    // through the excludes of entry 5.
    EXPECT_EQ(games.size(), 2u);
    // Priority 5 puts this game before the one listed first. Its address is built from the store's
    // address and the package, with "&" written as %26 so that it does not start another query
    // parameter; the list's own `_url` is ignored.
    EXPECT_EQ(games.front().Url(), "https://store.example/?id=a%26b");

    Wait(2.5f);
    EXPECT_TRUE(Find<MailButton>()->goNoti->IsActive());
    TapEach({"news"});
    // The title is shown with its tags as plain text, so a list cannot style the dialog.
    EXPECT_TRUE(Shows("<b>Darts</b>"));
}

TEST_F(CrossPromotionTest, AHugeFeaturedPictureIsKeptAtTheSizeOfItsWell) {
    server.Reply("featured.png", HugePicture());
    Fetch(QString(R"({"datas": [{"id": 1, "package": "darts", "enable": true, "featured_url": "%1"}]})")
              .arg(server.Url() + "featured.png")
              .toUtf8());
    ASSERT_TRUE(Reaches(BrelinCrossAdManager::Instance().ProcceededDatas(), 1));
    Wait(2.5f);
    TapEach({"news"});
    auto* dialog = Find<CrossAdDialog>();
    ASSERT_TRUE(dialog);
    // The picture may still be on its way when the dialog opens, so its sprite is waited for.
    ASSERT_TRUE(WaitForNetwork([dialog] { return !dialog->imgFeature->GetSprite().isEmpty(); }));
    // The pixels themselves are scaled down, not just drawn smaller, so the huge picture does not
    // stay in memory.
    EXPECT_EQ(Resources::SpritePixels(dialog->imgFeature->GetSprite()).size(), QSize(360, 360));
}

TEST_F(CrossPromotionTest, GamesFoundInstalledArePaidForOnceAndNoLongerPromoted) {
    Fetch(R"({"datas": [
        {"id": 1, "package": "chess", "enable": true},
        {"id": 2, "package": "darts", "enable": true, "priority": 3},
        {"id": 3, "package": "golf", "enable": true}]})",
          {"chess", "darts"});
    ASSERT_TRUE(WaitForNetwork([this] { return Find<CongratsInstallGameDialog>() != nullptr; }));
    Wait(1);
    const qint64 coins = TestPlayer().coins;
    // The prize, 1200 for each of two games, is in the balance before the button is tapped;
    // redeeming adds nothing and closes the dialog.
    EXPECT_EQ(UserDatas::Instance().Balance(BoosterType::COIN), coins + 2 * 1200);
    TapEach({"redeem"});
    EXPECT_EQ(UserDatas::Instance().Balance(BoosterType::COIN), coins + 2 * 1200);
    EXPECT_FALSE(Find<CongratsInstallGameDialog>()) << "claiming closes it";
    // Darts stands first because of its priority 3, although chess comes first in the list.
    EXPECT_EQ(Preferences::Instance().GetString("INSTALLED_KEY"), "darts;chess");
    const auto& promoted = BrelinCrossAdManager::Instance().ProcceededDatas();
    ASSERT_EQ(promoted.size(), 1u);
    EXPECT_EQ(promoted.front().package, "golf");

    Device::Instance().overrides.installedPackages = {"chess", "darts", "golf"};
    BrelinCrossAdManager::Instance().CheckGameInstalled();
    Wait(1);
    EXPECT_TRUE(BrelinCrossAdManager::Instance().ProcceededDatas().empty()) << "every game is installed";
    TapEach({"redeem"});
    // 3 * 1200 is the sum of both rounds: the second pays 1200 for golf and skips the two recorded
    // games.
    EXPECT_EQ(UserDatas::Instance().Balance(BoosterType::COIN), coins + 3 * 1200) << "only the new one is paid";
}

TEST_F(CrossPromotionTest, AKillBeforeTheClaimLosesNeitherThePrizeNorTheInstallsItCounts) {
    Fetch(R"({"datas": [{"id": 1, "package": "chess", "enable": true}]})", {"chess"});
    ASSERT_TRUE(WaitForNetwork([this] { return Find<CongratsInstallGameDialog>() != nullptr; }));
    // The game ends with the dialog still unclaimed. Coins and record must both be saved by then:
    // without the coins the prize would be lost, and without the record it would be paid again.
    Kill();
    LoadGame();
    EXPECT_EQ(UserDatas::Instance().Balance(BoosterType::COIN), TestPlayer().coins + 1200);
    EXPECT_EQ(Preferences::Instance().GetString("INSTALLED_KEY"), "chess");
}

TEST_F(CrossPromotionTest, AfterACongratulationReturnsLookForNewInstallsOnlyFromTheNextScene) {
    Fetch(R"({"datas": [
        {"id": 1, "package": "chess", "enable": true},
        {"id": 2, "package": "darts", "enable": true},
        {"id": 3, "package": "golf", "enable": true}]})",
          {"chess"});
    ASSERT_TRUE(WaitForNetwork([this] { return Find<CongratsInstallGameDialog>() != nullptr; }));
    Wait(1);
    TapEach({"redeem"});
    // Taken after the first prize, so the 1200 expected at the end belong to darts alone.
    const qint64 coins = UserDatas::Instance().Balance(BoosterType::COIN);
    // Losing and regaining the focus is what the game sees when the player leaves for the store
    // and comes back.
    const auto returnToTheGame = [this] {
        World::Current().onFocusChanged(false);
        World::Current().onFocusChanged(true);
        Wait(1);
    };

    Device::Instance().overrides.installedPackages = {"chess", "darts"};
    returnToTheGame();
    EXPECT_FALSE(Find<CongratsInstallGameDialog>());
    // Darts is not recorded either, so its prize is put off and not lost.
    EXPECT_EQ(Preferences::Instance().GetString("INSTALLED_KEY"), "chess");

    // Entering the home scene again lets the next return look for installs.
    GoHome();
    returnToTheGame();
    ASSERT_TRUE(Find<CongratsInstallGameDialog>());
    TapEach({"redeem"});
    EXPECT_EQ(UserDatas::Instance().Balance(BoosterType::COIN), coins + 1200);
    EXPECT_EQ(Preferences::Instance().GetString("INSTALLED_KEY"), "chess;darts");
}

TEST_F(CrossPromotionTest, AGarbledListLightsNoDotAndTheNewsSayThereIsNone) {
    Fetch(R"({"datas": [{"id": "one"}, [[)");
    ASSERT_TRUE(WaitForLog("cannot be read"));
    Wait(2.5f);
    EXPECT_FALSE(Find<MailButton>()->goNoti->IsActive());
    TapEach({"news"});
    // The dialog still opens and says so, instead of staying empty.
    EXPECT_TRUE(Shows("No news today."));
}

TEST_F(CrossPromotionTest, AListThatNamesAGameTwicePromotesNothingAndPaysForNothing) {
    Fetch(R"({"datas": [
        {"id": 1, "package": "chess", "enable": true},
        {"id": 2, "package": "darts", "enable": true},
        {"id": 1, "package": "golf", "enable": true}]})",
          {"chess"});
    ASSERT_TRUE(WaitForLog("names the game 1 twice"));
    Wait(2.5f);
    // The whole list is refused, including darts, whose entry is sound in itself, and the
    // installed chess earns no prize.
    EXPECT_TRUE(BrelinCrossAdManager::Instance().ProcceededDatas().empty());
    EXPECT_FALSE(Find<CongratsInstallGameDialog>());
    EXPECT_FALSE(Find<MailButton>()->goNoti->IsActive());
}

}  // namespace
