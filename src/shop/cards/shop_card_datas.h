#pragma once

#include "platform/engine/clock.h"
#include "platform/engine/event.h"
#include "platform/storage/record.h"

/// How a card is paid for: with coins, not at all, or by watching a video.
enum class ShopCardType { BUY, FREE, ADS };

/// The cards of one cue that are on offer.
struct ShopCardData {
    QString cueId;
    int count = 0;
    /// Of the next card.
    ShopCardType type = ShopCardType::BUY;
    RECORD(cueId, count, type)

    /// The coins for the next card, were it bought; nothing when it is sold out or has no price.
    std::optional<qint64> GetCoinCard() const;
    void BuyCard(int amount);
};

/// The card shop's rotating offer. A rotation's first card is free once a login day, and otherwise costs a video.
struct ShopCardDatas {
    using ShopCardType = ::ShopCardType;
    enum class Sale { Done, NotEnoughCoins, NotOnOffer };

    static constexpr int MAX_CARD_BUY = 5;
    /// Seconds between rotations.
    static constexpr float TIME_RESET = 21600;

    RecordList<ShopCardData> datas;
    /// The file time of the last rotation.
    qint64 DateLast = Clock::FileTime();
    float SecondRemain = 0;
    /// The login day on which the free card was last taken.
    int dayGetFree = -1;
    /// What this rotation's first card costs; BUY once it has been taken.
    ShopCardType typeCard = ShopCardType::FREE;
    RECORD(datas, DateLast, SecondRemain, dayGetFree, typeCard)

    static ShopCardDatas& Instance();

    void OpenGame() { GetTimeRemain(); }
    /// The seconds to the next rotation. When one is due it happens now, and the answer is 0.
    float GetTimeRemain();
    /// In display order; the first request makes the first rotation.
    const RecordList<ShopCardData>& GetShopDatas();
    ShopCardData* GetShopData(const QString& cueId) const;
    void ResetShop();

    /// Takes payment for the entry's next card and adds it to the collection. For a video card, call it once the video
    /// has been watched. An entry of an earlier rotation is no longer on offer.
    /// `offered` is the price that the player agreed to: 0 for the free or the video card. A tap repeated after the
    /// card was taken, or on a price that has changed since, takes nothing.
    Sale TakeCard(ShopCardData& entry, qint64 offered);
    /// What the next card of `entry` costs now, in coins; nothing when it is sold out or has no price.
    static std::optional<qint64> PriceNow(const ShopCardData& entry);

    /// A new listener hears `typeCard` at once.
    void AddCallback(const Callback<ShopCardType>& listener);
    void RemoveCallback(const QObject* owner) { callbacks_.Remove(owner); }

private:
    void ChangeTypeCard(ShopCardType type);

    Event<ShopCardType> callbacks_;
};
