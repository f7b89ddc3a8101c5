/*
 * Connects the shop to the platform's store and pairs each finished purchase with whoever asked
 * for it. The store is opened when there is a network, with state_ going from Closed through
 * Connecting to Ready, or back to Closed on failure. BuyProduct files the buyer under the product
 * id, and the store's later answer takes it out again. A purchase that finds no buyer waits in
 * unclaimed_ until that product is next asked for.
 */
#include "shop/purchases/iap_manager.h"

#include "match/entry/join_game_helper.h"
#include "platform/engine/text.h"
#include "services/game_api/network_helper.h"
#include "services/logging/log_manager.h"
#include "shell/core/game_manager.h"
#include "shell/sound/sound_manager.h"
#include "shell/utilities/game_utils.h"

namespace {

void TraceStore(const QString& line) {
    Log::Info(line);
    GameManager::Instance().LogMessage(line);
}

}  // namespace

void IAPManager::Init() {
    Store& store = Store::Instance();
    store.onInitialized.Add(this, &IAPManager::OnInitialized);
    store.onInitializeFailed.Add(this, &IAPManager::OnInitializeFailed);
    store.onPurchased.Add(this, &IAPManager::ProcessPurchase);
    store.onPurchaseFailed.Add(this, &IAPManager::OnPurchaseFailed);

    NetworkHelper::Instance().AddCallbackNetWork({this, &IAPManager::ChangeNetwork});
    // Called by hand for the network as it is now, and after the handlers are added, so that they
    // hear the store's first answer.
    ChangeNetwork(NetworkHelper::IsInternet());
}

void IAPManager::ChangeNetwork(bool isNetwork) {
    if (isNetwork) LoadProduct();
}

void IAPManager::LoadProduct() {
    // Network changes can come repeatedly; while the store is opening or open they do nothing.
    if (state_ != State::Closed) return;
    std::vector<Store::Listing> listings;
    for (const ShopIAPBaseConfig& product : ShopConfigs::Instance().GetAllShopIAPs()) {
        listings.push_back({product.key_iap, product.money});
    }
    // Set before Initialize, or a store that answers during the call would have its Ready or
    // Closed overwritten.
    state_ = State::Connecting;
    TraceStore(Format("INIT IAP: {0}", listings.size()));
    Store::Instance().Initialize(listings);
}

void IAPManager::OnInitialized() {
    state_ = State::Ready;
    TraceStore("OnInitialized: PASS");
}

void IAPManager::OnInitializeFailed(const QString& reason) {
    // Back to Closed lets the next report of a working network try again. Nothing here retries by
    // itself.
    state_ = State::Closed;
    TraceStore("OnInitializeFailed InitializationFailureReason:" + reason);
}

void IAPManager::BuyProduct(const QString& key_iap, const QString& where, Callback<bool> callback) {
    // Filed first, because BuyProductID may go straight on to ProcessPurchase, which looks the
    // buyer up.
    buyers_.insert(key_iap, {std::move(callback), where});
    BuyProductID(key_iap);
}

void IAPManager::BuyProductID(const QString& productId) {
    // A purchase held from before is delivered now, without starting another one at the store.
    // Only one is taken, so further ones wait for later requests.
    if (unclaimed_.contains(productId)) return ProcessPurchase(unclaimed_.take(productId));
    // Until the network has let the store open, a purchase cannot start and its buyer hears nothing.
    if (!IsInitialized()) {
        // Removed so that a purchase arriving later is not matched with a request that was given
        // up.
        buyers_.remove(productId);
        Log::Info("BuyProductID FAIL. Not initialized.");
        return GameManager::Instance().LogMessage("BuyProductID FAIL. Not initialized");
    }
    if (const auto product = GetProductById(productId); !product || !product->available) {
        buyers_.remove(productId);
        return TraceStore(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    }
    TraceStore(Format("Purchasing product asychronously: '{0}'", productId));
    Store::Instance().StartPurchase(productId);
}

void IAPManager::ProcessPurchase(const Store::Purchase& purchase) {
    const Buyer buyer = buyers_.take(purchase.productId);
    if (!buyer.buyCallback) {
        // Held without being consumed, as nobody has handed out its goods. The check keeps a
        // purchase that the store reports twice from being held twice.
        if (!unclaimed_.contains(purchase.productId, purchase)) unclaimed_.insert(purchase.productId, purchase);
        return;
    }
    // The goods go out before Consume. In the other order, a stop in between would use up a
    // purchase that gave the player nothing.
    buyer.buyCallback(true);

    // If the store no longer finds the product, the purchase is still logged, with a default
    // product's currency and price.
    const Store::Product product = GetProductById(purchase.productId).value_or(Store::Product{});
    LogManager::LogInApp(purchase.productId, purchase.transactionId, purchase.receipt, product.currencyCode,
                         product.priceText, buyer.logWhere, JoinGameHelper::Instance().maxRoom);
    SoundManager::Instance().Play("purchase_success");
    Store::Instance().Consume(purchase);
}

void IAPManager::OnPurchaseFailed(const QString& productId, const QString& reason) {
    buyers_.take(productId).buyCallback(false);
    TraceStore(Format("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}", productId, reason));
}

std::optional<Store::Product> IAPManager::GetProductById(const QString& id) const {
    return Store::Instance().FindProduct(id);
}

QString IAPManager::GetLocalPrice(int id) const {
    if (const auto product = GetProductById(QString::number(id))) return product->priceText;
    const std::vector<ShopIAPBaseConfig> products = ShopConfigs::Instance().GetAllShopIAPs();
    const ShopIAPBaseConfig* listed = GameUtils::FindBy(products, &ShopIAPBaseConfig::id, id);
    // Without a store product, the price is a dollar sign and the listed amount, or nought for an
    // id that is not listed.
    return Format("${0}", listed ? listed->money : 0.0f);
}
