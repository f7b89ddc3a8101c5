/*
 * Takes a purchase through a confirmation sheet and keeps it in the preferences until it is
 * consumed. `StartPurchase` either fails with a reason or opens the sheet, and a confirmed answer
 * leads to `Complete`. `Initialize` has to come first, since products are looked up in the
 * listings that it stores. It also delivers the purchases still on record.
 */
#include "platform/standins/stand_in_store.h"

#include "platform/engine/clock.h"
#include "platform/engine/text.h"
#include "platform/engine/world.h"
#include "platform/storage/preferences.h"

namespace {

constexpr auto kUnconsumedKey = "stand_in_store_unconsumed";

std::vector<Store::Purchase> LoadUnconsumed() {
    std::vector<Store::Purchase> purchases;
    // Without a saved value the text is "[]", which means no purchases.
    const ReadResult read = FromJson(Preferences::Instance().GetString(kUnconsumedKey, "[]").toUtf8(), purchases);
    if (!read) Log::Error("The test store's purchases cannot be read: " + read.error);
    return purchases;
}

void SaveUnconsumed(const std::vector<Store::Purchase>& purchases) {
    Preferences::Instance().SetString(kUnconsumedKey, QString::fromUtf8(ToJson(purchases)));
}

}  // namespace

void PurchaseSheet::Answer(bool confirmed) {
    Destroy();
    onAnswered.RunOnce(confirmed);
}

void StandInStore::Initialize(const std::vector<Listing>& listings) {
    listings_ = listings;
    // The loop runs over its own copy, so a handler may call `Consume` while it is going on.
    // `onInitialized` comes after these deliveries.
    for (const Purchase& purchase : LoadUnconsumed()) onPurchased(purchase);
    onInitialized();
}

std::optional<Store::Product> StandInStore::FindProduct(const QString& id) const {
    const auto listing = std::ranges::find(listings_, id, &Listing::id);
    if (listing == listings_.end()) return std::nullopt;
    // Two decimals at all times: 4.5 becomes "$4.50".
    return Product{.id = id, .priceText = '$' + QString::number(listing->listPrice, 'f', 2), .currencyCode = "USD"};
}

void StandInStore::StartPurchase(const QString& productId) {
    const std::optional<Product> product = FindProduct(productId);
    if (!product) return onPurchaseFailed(productId, "ProductUnavailable");
    // One sheet at a time; a destroyed one that the pointer still holds does not count.
    if (sheet_ && !sheet_->IsDestroyed()) return onPurchaseFailed(productId, "ExistingPurchasePending");
    sheet_ = World::Instantiate<PurchaseSheet>(PurchaseSheet::kTemplate, World::Current().Overlay());
    if (!sheet_) return onPurchaseFailed(productId, "PurchasingUnavailable");

    sheet_->txtPrice->SetPlainText(product->priceText);
    sheet_->onAnswered = {this, [this, productId](bool confirmed) {
                              if (confirmed)
                                  Complete(productId);
                              else
                                  onPurchaseFailed(productId, "UserCancelled");
                          }};
}

void StandInStore::Complete(const QString& productId) {
    // The time tells repeated purchases of the same product apart.
    const QString transactionId = Format("test-{0}-{1}", productId, Clock::FileTime());
    const Purchase purchase{productId, transactionId, "receipt-" + transactionId};
    std::vector<Purchase> unconsumed = LoadUnconsumed();
    unconsumed.push_back(purchase);
    // Saved before the event, because a handler may consume the purchase at once. Saving
    // afterwards would put the consumed purchase back on record.
    SaveUnconsumed(unconsumed);
    onPurchased(purchase);
}

void StandInStore::Consume(const Purchase& purchase) {
    std::vector<Purchase> unconsumed = LoadUnconsumed();
    // Compares product, transaction and receipt, so other purchases of the same product stay. An
    // unknown purchase removes nothing.
    std::erase(unconsumed, purchase);
    SaveUnconsumed(unconsumed);
}
