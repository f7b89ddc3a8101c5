#pragma once

#include "platform/standins/store.h"
#include "platform/ui/label.h"

/// Asks the player to confirm a purchase that charges nothing.
class PurchaseSheet : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kTemplate = "UI/StandIns/TestPurchase";

    WIRED(Label, txtPrice)

    /// With whether the player confirmed.
    Callback<bool> onAnswered;

    Q_INVOKABLE void Answer(bool confirmed);
};

/// Stands in for a store: sells every listed product at its list price, and takes no money. Purchases that have not
/// been consumed are kept in the preference store.
class StandInStore : public Store {
public:
    void Initialize(const std::vector<Listing>& listings) override;
    std::optional<Product> FindProduct(const QString& id) const override;
    void StartPurchase(const QString& productId) override;
    void Consume(const Purchase& purchase) override;

private:
    void Complete(const QString& productId);

    std::vector<Listing> listings_;
    QPointer<PurchaseSheet> sheet_;
};
