#pragma once

#include "cues/boxes/gift_amount_manager.h"
#include "cues/boxes/gift_manager.h"
#include "cues/boxes/gift_splitters.h"

/// Fills one box. It works on its own copies of the table, the collection and the credits, so `Generate` may run on any
/// thread.
class BoxGenerator {
public:
    BoxGenerator(BoosterType type, const GiftBoxConfigs& table, CueSnapshot cues, const UserGiftData& credits);

    void Generate();

    /// Nothing when the table's entry is missing or unusable; `Failure` then says why.
    std::optional<GiftManager::GiftItemPack> Result() const;
    const QString& Failure() const { return failure_; }
    /// Adds what this box paid below or above its base amounts.
    void ApplyCredits(UserGiftData& credits) const;

private:
    const GiftContent* DrawPrize() const;
    void PayCoins(qint64 amount);
    void PayCards(qint64 amount);
    void PayCue();
    void AddCoinPiles(qint64 amount, int pileCount);
    std::vector<CueDataPair> AddCardPiles(qint64 amount, int pileCount);
    void FillEmptySlots();
    void Fail(const QString& fault);

    GiftBoxConfig box_;
    std::vector<CueRatePair> rateCue_;
    float oldCardTakeRate_;
    CueSnapshot cues_;
    CoinAmountManager goldGift_;
    GiftAmountManager cueCardGift_;
    GiftManager::GiftItemPack pack_;
    QString failure_;
};
