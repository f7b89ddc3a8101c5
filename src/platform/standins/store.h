#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/event.h"
#include "platform/storage/record.h"

/// The platform's store of consumable products. Its events may be raised before the call that causes them returns.
class Store : public QObject {
public:
    struct Listing {
        QString id;
        /// US dollars; a store that has its own price list goes by that.
        float listPrice = 0;
    };

    struct Product {
        QString id;
        QString priceText;
        QString currencyCode;
        bool available = true;
    };

    struct Purchase {
        QString productId;
        QString transactionId;
        QString receipt;
        RECORD(productId, transactionId, receipt)

        bool operator==(const Purchase&) const = default;
    };

    /// The store that was installed, else the `StandInStore`.
    static Store& Instance();
    static void Install(std::unique_ptr<Store> store);

    virtual void Initialize(const std::vector<Listing>& listings) = 0;
    virtual std::optional<Product> FindProduct(const QString& id) const = 0;
    virtual void StartPurchase(const QString& productId) = 0;
    /// Until it is consumed, a purchase is delivered again at every initialisation.
    virtual void Consume(const Purchase& purchase) = 0;

    Event<> onInitialized;
    /// With the reason.
    Event<const QString&> onInitializeFailed;
    Event<const Purchase&> onPurchased;
    /// With the product's id and the reason.
    Event<const QString&, const QString&> onPurchaseFailed;
};
