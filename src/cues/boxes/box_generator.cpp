/*
 * Fills a box by drawing one kind of prize and paying it as coins, cards or a whole cue, split
 * into piles that become the pack's items. Each way of paying also decides whether the last item
 * waits for a video, so the order of the items matters. Generate appends to pack_ and is meant to
 * run once per generator; Result and ApplyCredits are read after it. Faults are recorded by Fail,
 * not thrown.
 */
#include "cues/boxes/box_generator.h"

#include "shell/utilities/game_utils.h"

namespace {

/// A prize is worth a video from these on: a share of the coin kind's value in one pile, or cards in one pile.
constexpr float kVideoCoinShare = 0.5f;
constexpr int kVideoCardPile = 10;

/// A whole cue comes with a part of the box's usual cards and, in the better boxes, of its coins.
constexpr int kCueCardDivisor = 2;
constexpr int kCueCardPiles = 2;
constexpr int kCueCoinDivisor = 10;

bool IsBasicBox(BoosterType type) {
    return type == BoosterType::BOX_NOMAL || type == BoosterType::BOX_WATCH_1 || type == BoosterType::BOX_OTHER_1;
}

/// How many of the smallest coin piles may fill an empty slot.
int FillerChoices(BoosterType type) {
    switch (type) {
        case BoosterType::BOX_LEGENDARY:
        case BoosterType::BOX_OTHER_3: return 4;
        case BoosterType::BOX_RARE:
        case BoosterType::BOX_WATCH_2:
        case BoosterType::BOX_OTHER_2: return 3;
        default: return 2;
    }
}

}  // namespace

BoxGenerator::BoxGenerator(BoosterType type, const GiftBoxConfigs& table, CueSnapshot cues, const UserGiftData& credits)
    : rateCue_(table.data.rateCue),
      oldCardTakeRate_(table.data.oldCardTakeRate),
      cues_(std::move(cues)),
      goldGift_(credits.GoldData),
      cueCardGift_(credits.CardData),
      pack_(type, {}) {
    // Without an entry box_ keeps its defaults, and Generate ends in a failure when no prize can
    // be drawn.
    if (const GiftBoxConfig* box = table.GetBoxConfig(type)) box_ = *box;
}

void BoxGenerator::Generate() {
    const GiftContent* prize = DrawPrize();
    if (!prize) return Fail("ERROR NULL PRIZE");
    switch (prize->booster.type) {
        case BoosterType::COIN: return PayCoins(goldGift_.CalculateAmount(prize->amount, box_.numSlot));
        case BoosterType::CUE_CARD: return PayCards(cueCardGift_.CalculateAmount(prize->amount, box_.numSlot));
        case BoosterType::CUE: return PayCue();
        default: return;
    }
}

std::optional<GiftManager::GiftItemPack> BoxGenerator::Result() const {
    return failure_.isEmpty() ? std::optional(pack_) : std::nullopt;
}

void BoxGenerator::ApplyCredits(UserGiftData& credits) const {
    // Adds just the change made by this box, so credit that others have saved since the copy was
    // taken is kept.
    credits.GoldData.LastCredit += goldGift_.CreditGained();
    credits.CardData.LastCredit += cueCardGift_.CreditGained();
}

const GiftContent* BoxGenerator::DrawPrize() const {
    std::vector<float> weights;
    for (const GiftContent& kind : box_.giftConfig.giftList)
        weights.push_back(kind.value > 0 ? 1 / float(kind.value) : 0);
    const std::optional<size_t> drawn = DrawByWeight(weights);
    return drawn ? &box_.giftConfig.giftList[*drawn] : nullptr;
}

void BoxGenerator::PayCoins(qint64 amount) {
    AddCoinPiles(amount, box_.numSlot);
    // Find cannot come back empty here: either the COIN kind was just drawn from this list or
    // PayCue has checked for it. For a value of 1000, one pile of 500 is enough to ask for a
    // video.
    const float largePile = kVideoCoinShare * float(box_.giftConfig.Find(BoosterType::COIN)->value);
    pack_.isWatchVideo =
        std::ranges::any_of(pack_.datas, [&](const GiftItemData& pile) { return float(pile.amount) >= largePile; });
}

void BoxGenerator::PayCards(qint64 amount) {
    pack_.isWatchVideo = std::ranges::any_of(AddCardPiles(amount, box_.numSlot), [](const CueDataPair& pile) {
        // The tier is read from the pile and not through its cue pointer, which a worker thread
        // must not follow.
        return pile.tier == CueTier::Legendary || pile.numberTake >= kVideoCardPile;
    });
    // Comes after the video check, so the filler coins have no say in it.
    FillEmptySlots();
}

void BoxGenerator::PayCue() {
    const GiftContent* coins = box_.giftConfig.Find(BoosterType::COIN);
    const GiftContent* cards = box_.giftConfig.Find(BoosterType::CUE_CARD);
    if (!coins || !cards) return Fail("A cue prize needs a COIN and a CUE_CARD kind");
    if (rateCue_.size() < box_.CueDic.size()) return Fail("rateCue is shorter than CueDic");

    CueData* cue = CueGiftItem{cues_}.GetCue(box_, rateCue_);
    // With no cue left to give, the box pays the full coin value instead.
    if (!cue) return PayCoins(coins->value);
    AddCardPiles(cards->amount / kCueCardDivisor, kCueCardPiles);
    // Coins take the slots left by the two card piles and the cue: a box of 5 slots gets 2 coin
    // piles, sharing a tenth of the coin value. Basic boxes leave those slots out.
    if (!IsBasicBox(box_.typeBox)) AddCoinPiles(coins->value / kCueCoinDivisor, box_.numSlot - kCueCardPiles - 1);
    // Added last, because the dialog holds back the last item until the video is watched.
    pack_.datas.push_back({BoosterType::CUE, 1, cue});
    pack_.isWatchVideo = true;
}

void BoxGenerator::AddCoinPiles(qint64 amount, int pileCount) {
    for (const qint64 pile : CoinGiftItem::SplitCoinPack(amount, pileCount))
        pack_.datas.push_back({BoosterType::COIN, pile});
}

std::vector<CueDataPair> BoxGenerator::AddCardPiles(qint64 amount, int pileCount) {
    std::vector<CueDataPair> piles = CueCardGiftItem{cues_, oldCardTakeRate_}.SplitCardPack(box_, amount, pileCount);
    for (const CueDataPair& pile : piles) pack_.datas.push_back({BoosterType::CUE_CARD, pile.numberTake, pile.data});
    return piles;
}

void BoxGenerator::FillEmptySlots() {
    while (std::ssize(pack_.datas) < box_.numSlot) {
        const qint64 filler = CoinGiftItem::GoldPackPivot[Brelin::Random::Next(0, FillerChoices(box_.typeBox))];
        // Put in front, so that a card pile stays last, where the video card is expected.
        pack_.datas.insert(pack_.datas.begin(), GiftItemData{BoosterType::COIN, filler});
    }
}

void BoxGenerator::Fail(const QString& fault) {
    // From here on Result returns nothing, whatever pack_ already holds.
    failure_ = fault + " in " + NameOf(pack_.boxType);
}
