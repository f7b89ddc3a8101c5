#pragma once

#include <QHash>

#include "platform/standins/store.h"
#include "shell/core/mono_singleton.h"
#include "shop/catalogue/shop_configs.h"

/// The one door to the store. It grants nothing: whoever starts a purchase hands out the goods when told of success.
///
/// A purchase is consumed only once a living buyer has heard of it. One that arrives without a buyer (after a restart,
/// or when the buyer's screen has gone) stays with the store, and answers the next request for that product.
class IAPManager : public MonoSingleton<IAPManager> {
public:
    /// `callback` runs at most once, and not at all when the purchase cannot start. `where` is for the purchase log.
    void BuyProduct(const QString& key_iap, const QString& where, Callback<bool> callback);

    bool IsInitialized() const { return state_ == State::Ready; }
    std::optional<Store::Product> GetProductById(const QString& id) const;
    /// The store's own price text for a shop entry, else the table's price in dollars.
    QString GetLocalPrice(int id) const;
    QString FormatMoneyLocal(const ShopIAPBaseConfig& config) const { return GetLocalPrice(config.id); }

protected:
    void Init() override;

private:
    enum class State { Closed, Connecting, Ready };

    struct Buyer {
        Callback<bool> buyCallback;
        QString logWhere;
    };

    void ChangeNetwork(bool isNetwork);
    void LoadProduct();
    void BuyProductID(const QString& productId);
    void OnInitialized();
    void OnInitializeFailed(const QString& reason);
    void ProcessPurchase(const Store::Purchase& purchase);
    void OnPurchaseFailed(const QString& productId, const QString& reason);

    State state_ = State::Closed;
    /// Both by product id.
    QHash<QString, Buyer> buyers_;
    QMultiHash<QString, Store::Purchase> unclaimed_;
};
