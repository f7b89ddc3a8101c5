/*
 * Produces the packs of opened boxes and keeps them by box type until they are collected. A
 * generator is built from a snapshot of the cues and the player's credits, then run either on a
 * worker or directly, and both paths end in `Settle`, which writes the credits back and saves.
 * Packs around a cue of a chosen tier skip the generator and are put together here.
 */
#include "cues/boxes/gift_content_manager.h"

#include "cues/boxes/box_generator.h"
#include "cues/collection/cue_manager.h"
#include "platform/engine/text.h"
#include "player_data/save/game_data_manager.h"
#include "shell/utilities/game_utils.h"

namespace {

/// What a pack around a cue may hold beyond the cost of its unlock.
constexpr int kMaxSpareCards = 4;
constexpr int kMaxSpareThousands = 2;

BoxGenerator GeneratorFor(BoosterType type) {
    return {type, GiftBoxConfigs::Instance(), CueSnapshot::Take(), UserGiftData::Instance()};
}

}  // namespace

void GiftContentManager::PrepareGift(BoosterType type) {
    hasPrepared_ = true;
    // The last failure is dropped now, so that a caller polling during the run does not take it
    // for this one's.
    log_.clear();
    // Both callbacks share the generator, so it lives until the second has settled it.
    const auto generator = std::make_shared<BoxGenerator>(GeneratorFor(type));
    World::Current().RunInBackground([generator] { generator->Generate(); },
                                     {this, [this, type, generator] { dictBoxContent_[type] = Settle(*generator); }});
}

void GiftContentManager::PrepareGift(CueTier tier) {
    hasPrepared_ = true;
    dictBoxContent_[BoosterType::BOX_LEGENDARY] = TakeGift(tier);
}

std::optional<GiftContentManager::Pack> GiftContentManager::GetCachedBoxContent(BoosterType type) const {
    if (!hasPrepared_) Log::Error("BrelinLog GiftContentManager GetCachedBoxContent: dict null");
    const auto found = dictBoxContent_.find(type);
    // A failed generation is stored as an empty optional, so it reads the same as a type that was
    // not prepared.
    return found == dictBoxContent_.end() ? std::nullopt : found->second;
}

void GiftContentManager::ClearCachedBoxContent(BoosterType type) {
    if (!hasPrepared_) Log::Error("BrelinLog GiftContentManager ClearCachedBoxContent: dict null");
    dictBoxContent_.erase(type);
}

std::optional<GiftContentManager::Pack> GiftContentManager::TakeGift(BoosterType boxType) {
    BoxGenerator generator = GeneratorFor(boxType);
    generator.Generate();
    return Settle(generator);
}

std::optional<GiftContentManager::Pack> GiftContentManager::TakeGift(CueTier tier) const {
    CueData* cue = GameUtils::GetRandom(
        CueManager::Instance().GetDatasByTierKind(tier, CueKind::NotUnlocked, CueManager::FilterHaveRequireCards));
    if (!cue) return std::nullopt;
    // An unlock of 10 cards and 5000 coins gives 10 to 14 cards and 5000, 6000 or 7000 coins.
    const qint64 cards = cue->RequirementCard() + Brelin::Random::Next(0, kMaxSpareCards + 1);
    const qint64 coins = cue->UpgradePrice() + Brelin::Random::Next(0, kMaxSpareThousands + 1) * 1000;
    return Pack(BoosterType::BOX_LEGENDARY,
                {{BoosterType::CUE, 1, cue}, {BoosterType::CUE_CARD, cards, cue}, {BoosterType::COIN, coins}});
}

void GiftContentManager::ExportJSONConfig() {
    Log::Info(QString::fromUtf8(ToJson(GiftBoxConfigs::Instance().data)));
}

void GiftContentManager::TestOpenBox(BoosterType boxType) {
    QString line = "Open Box " + NameOf(boxType) + ":";
    // This is a real generation, so it moves the saved credits as well; a failed one lists no
    // items.
    const Pack pack = TakeGift(boxType).value_or(Pack());
    for (const GiftItemData& item : pack.datas) {
        line = Format("{2}, {0} amount {1}", NameOf(item.booster), item.amount, line);
        if (item.cueData) line += " " + item.cueData->id;
    }
    Log::Info(line);
}

std::optional<GiftContentManager::Pack> GiftContentManager::Settle(const BoxGenerator& generator) {
    log_ = generator.Failure();
    if (!log_.isEmpty()) Log::Error(log_);
    // Applied before the save, or the stored credits would miss this draw.
    generator.ApplyCredits(UserGiftData::Instance());
    SaveGame();
    return generator.Result();
}
