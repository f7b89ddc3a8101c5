#include "shop/purchases/iap_manager.h"

#include "platform/device/device.h"
#include "platform/standins/stand_in_store.h"
#include "services/game_api/network_helper.h"
#include "support/game_test.h"
#include "support/stand_in_play.h"

namespace {

class UnsteadyStore : public StandInStore {
public:
    bool reachable = false;

    void Initialize(const std::vector<Listing>& listings) override {
        // An unreachable store reports its failure from inside this call, so it is known to be
        // closed as soon as the call returns.
        if (reachable)
            StandInStore::Initialize(listings);
        else
            onInitializeFailed("PurchasingUnavailable");
    }
};

class Purchases : public GameTest {
protected:
    Purchases() { StartPlayer(); }

    void Buy(const QString& product, const QObject* buyer = nullptr) {
        // The product is captured by value because the answer comes long after Buy has returned.
        const auto note = [this, product](bool paid) { answers << product + (paid ? " paid" : " failed"); };
        IAPManager::Instance().BuyProduct(product, "Shop", {buyer ? buyer : Owner(), note});
    }

    QStringList answers;
};

TEST_F(Purchases, ABuyerHearsOnceHowTheSheetWasAnswered) {
    Buy("2");
    EXPECT_TRUE(Shows("$4.99"));
    CancelPurchase(*this);
    Buy("2");
    Buy("3");  // while the sheet is up
    ConfirmPurchase(*this);

    // The request for 3 is refused while the sheet for 2 is up, so its answer comes before that of
    // the purchase still open.
    EXPECT_EQ(answers, (QStringList{"2 failed", "3 failed", "2 paid"}));
    EXPECT_EQ(TimesPlayed("purchase_success"), 1);
    EXPECT_FALSE(Find<PurchaseSheet>());
}

TEST_F(Purchases, APurchaseWhoseBuyerHasGoneWaitsForTheNextRequestOfThatProduct) {
    // The temporary buyer is destroyed at the end of this statement, before the purchase is
    // confirmed, so nobody is left to hear the answer.
    Buy("2", std::make_unique<QObject>().get());
    ConfirmPurchase(*this);
    Restart();
    LoadGame();

    Buy("3");
    CancelPurchase(*this);
    Buy("2");
    // The request for 3 does not pick up the waiting purchase of 2, and the request for 2 is
    // answered without a sheet.
    EXPECT_EQ(answers, (QStringList{"3 failed", "2 paid"}));
    EXPECT_FALSE(Find<PurchaseSheet>()) << "it is not paid for again";

    Restart();
    LoadGame();
    Buy("2");
    EXPECT_EQ(answers.size(), 2) << "nor delivered again";
    // A new sheet shows that the kept purchase was used up by its one delivery, also after a
    // restart.
    EXPECT_TRUE(Find<PurchaseSheet>());
}

TEST_F(Purchases, AnUnknownProductStartsNothing) {
    Buy("no such product");
    EXPECT_TRUE(answers.isEmpty());
    EXPECT_FALSE(Find<PurchaseSheet>());
    EXPECT_EQ(IAPManager::Instance().GetLocalPrice(-1), "$0");
}

TEST_F(Purchases, TheStoreOpensWithTheNetwork) {
    Device::Instance().overrides.networkReachable = false;
    EXPECT_FALSE(IAPManager::Instance().IsInitialized());
    // The price can be read before the store is open.
    EXPECT_EQ(IAPManager::Instance().GetLocalPrice(2), "$4.99");
    NetworkHelper::Instance().ChangeNetwork(true);
    EXPECT_TRUE(IAPManager::Instance().IsInitialized());
}

TEST_F(Purchases, AStoreThatFailedToOpenSellsNothingUntilTheNetworkOpensItAgain) {
    Store::Install(std::make_unique<UnsteadyStore>());
    Buy("1");
    EXPECT_FALSE(Find<PurchaseSheet>());
    // The store could open from here on, but the next request does not try; the change of the
    // network does.
    static_cast<UnsteadyStore&>(Store::Instance()).reachable = true;
    Buy("2");
    EXPECT_FALSE(Find<PurchaseSheet>()) << "a buy does not open the store";

    NetworkHelper::Instance().ChangeNetwork(true);
    Buy("2");
    ConfirmPurchase(*this);
    EXPECT_EQ(answers, QStringList{"2 paid"}) << "the buys of a closed store are never answered";
}

}  // namespace
