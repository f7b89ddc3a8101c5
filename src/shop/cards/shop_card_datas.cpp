/*
 * Draws the card shop's rotating offer, prices its cards and sells them. The clock check and the
 * first request for the list both lead to ResetShop, which replaces the entries and decides
 * whether the first card is free or costs a video. A sale goes through TakeCard, which checks the
 * entry and its price, takes the coins, updates the entry and then adds the card to the
 * collection. Listeners hear of the first card's state through ChangeTypeCard, which also saves.
 */
#include "shop/cards/shop_card_datas.h"

#include "cues/collection/cue_manager.h"
#include "platform/engine/text.h"
#include "player_data/profile/user_profile.h"
#include "player_data/save/game_data_manager.h"
#include "player_data/save/game_datas.h"
#include "progression/daily_reward/user_daily_reward_data.h"
#include "progression/missions/mission_datas.h"
#include "progression/missions/mission_id.h"
#include "services/logging/log_categories.h"
#include "shell/utilities/game_utils.h"
#include "shop/cards/shop_card_configs.h"

namespace {

constexpr int kCuesOnOffer = 5;

/// The rarest first; among equals, the cue of which the player holds the most cards.
CueList DrawCuesForSale() {
    CueList cues = CueManager::Instance().QueryCuesForShopCard(kCuesOnOffer);
    SortCuesBy(cues, CueManager::CardsHaveSelector, std::greater{});
    // The tier is sorted last so that it dominates. This relies on the sort keeping the order of
    // equals, or the order by cards held would be lost.
    SortCuesBy(cues, CueManager::CueTierSelector, std::greater{});
    return cues;
}

void ReportCardTaken() {
    ReportProgress(MissionID::TAKE_CARD_IN_SHOP);
    ReportProgress(MissionID::COLLECT_CUE_CARD);
    MissionDatas::Instance().CheckShowNotify();
}

}  // namespace

std::optional<qint64> ShopCardData::GetCoinCard() const {
    const CueData* cue = CueManager::Instance().GetDataById(cueId);
    if (!cue || count <= 0 || count > ShopCardDatas::MAX_CARD_BUY) return std::nullopt;
    qint64 price = 0;
    // The price is the sum of the rises up to the next card. With rises of 100, 50 and 50, the
    // first card (count 5) costs 100, the second (count 4) 150 and the third (count 3) 200.
    for (int card = 0; card <= ShopCardDatas::MAX_CARD_BUY - count; ++card) {
        const std::optional<qint64> rise = ShopCardConfigs::Instance().GetCardCoinByTier(cue->config->tier, card);
        if (!rise) return std::nullopt;
        price += *rise;
    }
    return price;
}

void ShopCardData::BuyCard(int amount) {
    count -= amount;
    type = ShopCardType::BUY;
    SaveGame();
}

ShopCardDatas& ShopCardDatas::Instance() {
    return *GameDatas::Instance().shopCardDatas;
}

float ShopCardDatas::GetTimeRemain() {
    const double elapsed = GameUtils::TimeSecondRemain(DateLast);
    if (elapsed > TIME_RESET)
        ResetShop();
    else
        SecondRemain = float(TIME_RESET - elapsed);
    return SecondRemain;
}

const RecordList<ShopCardData>& ShopCardDatas::GetShopDatas() {
    if (datas.empty()) ResetShop();
    return datas;
}

ShopCardData* ShopCardDatas::GetShopData(const QString& cueId) const {
    const auto* found = GameUtils::FindBy(datas, &ShopCardData::cueId, cueId);
    return found ? found->get() : nullptr;
}

void ShopCardDatas::ResetShop() {
    SecondRemain = 0;
    DateLast = Clock::FileTime();
    datas.clear();
    for (const CueData* cue : DrawCuesForSale()) {
        const ShopCardData entry{.cueId = cue->id, .count = MAX_CARD_BUY};
        // A cue drawn twice gets one entry, and a cue without a first price gets none.
        if (!GetShopData(cue->id) && entry.GetCoinCard()) datas.push_back(std::make_shared<ShopCardData>(entry));
    }

    const int loginDay = UserDailyRewardData::Instance().countDayLogin;
    Log::Info(Format("Count day login {0}", loginDay));
    // If the free card was last taken on login day 3, a rotation on day 3 asks for a video and one
    // on day 4 is free again. The initial -1 lies below a count of 0.
    const ShopCardType firstCard = dayGetFree < loginDay ? ShopCardType::FREE : ShopCardType::ADS;
    if (!datas.empty()) datas.front()->type = firstCard;
    ChangeTypeCard(firstCard);
}

std::optional<qint64> ShopCardDatas::PriceNow(const ShopCardData& entry) {
    const std::optional<qint64> price = entry.GetCoinCard();
    if (!price) return std::nullopt;
    return entry.type == ShopCardType::BUY ? *price : 0;
}

ShopCardDatas::Sale ShopCardDatas::TakeCard(ShopCardData& entry, qint64 offered) {
    const std::optional<qint64> coins = PriceNow(entry);
    // Entries are compared by address, so one kept from an earlier rotation fails even if its cue
    // is on offer again. An empty price is unequal to any offer, which makes reading it below
    // valid.
    if (GetShopData(entry.cueId) != &entry || coins != offered) return Sale::NotOnOffer;
    if (!UserProfile::Instance().UserBooster(LogSink::BuyCard, BoosterType::COIN, *coins)) return Sale::NotEnoughCoins;

    // The type has to be read before BuyCard, which turns it into BUY.
    if (entry.type == ShopCardType::FREE) dayGetFree = UserDailyRewardData::Instance().countDayLogin;
    if (entry.type != ShopCardType::BUY) ChangeTypeCard(ShopCardType::BUY);
    entry.BuyCard(1);
    CueManager::Instance().AddCard(entry.cueId, 1);
    ReportCardTaken();
    return Sale::Done;
}

void ShopCardDatas::AddCallback(const Callback<ShopCardType>& listener) {
    callbacks_.Add(listener);
    listener(typeCard);
}

void ShopCardDatas::ChangeTypeCard(ShopCardType type) {
    typeCard = type;
    callbacks_(typeCard);
    SaveGame();
}
