#include "shop/cross_promotion/cross_ad_dialogs.h"
#include "support/online_test.h"
#include "support/test_http_server.h"

namespace {

class CrossPromotionTest : public OnlineTest {
protected:
    void Fetch(const QByteArray& list) {
        server.Reply("games", list);
        RestartWith({{"crossPromotion", server.Url() + "games"}, {"storeDetails", "https://store.example/?id="}});
        StartPlayer({});
        GoHome();
        BrelinCrossAdManager::Instance().FetchCrossAd();
    }

    TestHttpServer server;
};

TEST_F(CrossPromotionTest, PromotesTheGamesAllowedAndTakesNoAddressFromTheList) {
    Fetch(R"({"datas": [
        {"id": 1, "package": "low", "enable": true},
        {"id": 2, "package": "a&b", "enable": true, "priority": 5, "title": "<b>Darts</b>", "_url": "file:///etc", "featured_url": "file:///etc"},
        {"id": 2, "package": "again", "enable": true},
        {"id": 3, "package": "off"},
        {"id": 4, "package": "excluded", "enable": true},
        {"id": 5, "package": "billiards", "enable": true, "excludes": [4]}]})");
    const auto& games = BrelinCrossAdManager::Instance().ProcceededDatas();
    ASSERT_TRUE(Reaches(games, 2));
    EXPECT_EQ(games.size(), 2u);
    EXPECT_EQ(games.front().Url(), "https://store.example/?id=a%26b");

    Wait(2.5f);
    TapEach({"news"});
    EXPECT_TRUE(Shows("<b>Darts</b>"));
}

TEST_F(CrossPromotionTest, AGarbledListLeavesNoNewsButton) {
    Fetch(R"({"datas": [{"id": "one"}, [[)");
    ASSERT_TRUE(WaitForLog("cannot be read"));
    Wait(2.5f);
    EXPECT_FALSE(Find("news"));
}

}  // namespace
