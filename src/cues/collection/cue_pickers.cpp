/*
 * Narrows the player's collection to a few suitable cues and leaves the final choice to chance.
 * The helpers at the top filter cues by kind and eligibility, rank them by price or by cards held,
 * and cut the list to the places still free. The bot and trial pickers return copies made by
 * `CueData::CreateForBot` at a chosen level, while the others hand out pointers to cues or their
 * ids. Coins, region and the cue in use are read anew on each call, so results follow the player's
 * progress.
 */
#include "cues/collection/cue_datas.h"
#include "cues/collection/cue_manager.h"
#include "player_data/record/user_datas.h"
#include "shell/utilities/game_utils.h"

// Each picker fills a list of candidates from several sources and then draws from the list. A source's quota is a
// running total, so places that one source leaves empty pass to the next.

namespace {

/// After the cue in use and the two regions' cues, which have one place each.
constexpr int kBotQuotaWithOwned = 5;
constexpr int kBotQuotaWithLocked = 16;
constexpr int kBotMaxLevel = 5;

constexpr int kTrialQuota = 9;
constexpr int kTrialRegionCuePercent = 30;
constexpr int kTrialRegionCueLevel = 4;
constexpr int kTrialMinLevel = 2, kTrialMaxLevel = 3;
/// How far beyond the player's coins and cards a trial cue may lie.
constexpr float kTrialReach = 1.2f;

/// Beside the one place of the cue in use.
constexpr int COUNT_SHOP_CARD_PICK_CUE_UNLOCKED_NON_MAX = 5;
constexpr int COUNT_SHOP_CARD_PICK_CUE_NOT_UNLOCKED = 4;
constexpr int kSimpleShopQuotaWithOwned = 8;
constexpr int kSimpleShopQuotaWithLocked = 10;

// Region cues join the bot and trial candidates through a lookup of their own, which skips this
// test.
bool IsEligible(const CueData& cue) {
    return !cue.config->isHide && cue.config->tier != CueTier::Country && cue.config->tier != CueTier::Event;
}

CueList EligibleCues(CueKind kind) {
    return FilterCues(CueDatas::Instance().GetListSimple(kind), IsEligible);
}

qint64 PlayerCoins() {
    return UserDatas::Instance().Balance(BoosterType::COIN);
}

// The clamp lets callers pass any count: a negative one gives an empty list, and one beyond the
// end leaves the list whole, where a bare resize would pad it with null pointers.
CueList FirstOf(CueList cues, int count) {
    cues.resize(std::clamp(count, 0, int(cues.size())));
    return cues;
}

// Distance counts both ways: with 1000 coins, a price of 900 comes before 1200, and 1200 before
// 700. The balance is captured once, so every comparison in the sort uses the same figure.
CueList NearestInPrice(CueList cues, int count) {
    SortCuesBy(cues,
               [coins = PlayerCoins()](const CueData& cue) { return CueManager::CoinExceedRatioSelector(cue, coins); });
    return FirstOf(std::move(cues), count);
}

// Ranks by the share of the needed cards, not their number: 5 of 50 comes before 2 of 4, and a cue
// that needs no cards comes last.
CueList FewestCardsFirst(CueList cues, int count) {
    SortCuesBy(cues, CueManager::CardsRatioSelector);
    return FirstOf(std::move(cues), count);
}

// The limit is cut to a whole number and the need must stay below it: 10 held gives 12, so a need
// of 11 passes and 12 does not. With nothing held, even a need of 0 fails.
bool IsWithinReach(qint64 needed, qint64 held) {
    return float(needed) < std::trunc(float(held) * kTrialReach);
}

// Both ends are possible results; the + 1 is there because `Range` leaves out its upper bound.
int RandomLevel(int lowest, int highest) {
    return Random::Main().Range(lowest, highest + 1);
}

std::optional<CueData> OneOf(const std::vector<CueData>& candidates) {
    if (candidates.empty()) return std::nullopt;
    return GameUtils::GetRandom(candidates);
}

CueList CueInUseUnlessMaxed() {
    CueData* inUse = CueDatas::Instance().GetCurrentCue();
    return inUse && !inUse->IsMaxLevel() ? CueList{inUse} : CueList{};
}

// Draws only for the places still free: with 3 candidates and a quota of 10 it asks for 7.
void FillAtRandom(CueList& candidates, int quota, const CueList& pool) {
    std::ranges::copy(GameUtils::QueryRandom(pool, quota - int(candidates.size())), std::back_inserter(candidates));
}

// The order of the two calls gives the preference: cues without cards get only the places that
// started cues leave free.
void FillStartedCuesFirst(CueList& candidates, int quota, const CueList& pool) {
    FillAtRandom(candidates, quota, FilterCues(pool, CueManager::FilterHaveCards));
    FillAtRandom(candidates, quota, FilterCues(pool, CueManager::FilterNotHaveCards));
}

QString IdOf(const CueData* cue) {
    return cue ? cue->id : QString();
}

}  // namespace

std::optional<CueData> CueManager::GetCueForRandomBot(const QString& botRegionCode) const {
    std::vector<CueData> candidates;
    const auto add = [&](const CueData* cue, int level) { candidates.push_back(CueData::CreateForBot(*cue, level)); };
    const auto room = [&](int quota) { return quota - int(candidates.size()); };

    const CueData* inUse = CueDatas::Instance().GetCurrentCue();
    // The bot gets one level more than the player, but not the last one: of 5 levels, a cue at 3
    // joins at 4, and a cue at 4 is not added here.
    if (inUse && !inUse->config->IsMaxLevel(inUse->level + 1)) add(inUse, inUse->level + 1);
    // When both regions are the same, their cue takes two places, each with its own random level.
    // A region without a cue takes none.
    for (const QString& region : {UserInfo::Instance().CountryCode(), botRegionCode}) {
        if (const CueData* cue = GetCountryCueByRegionNotSafe(region)) add(cue, RandomLevel(1, kBotMaxLevel));
    }

    const CueList owned = FilterCues(EligibleCues(Kind::UnlockedNonMaxed), FilterNotMaxed);
    for (const CueData* cue : GameUtils::GetRandomSafe(owned, room(kBotQuotaWithOwned))) add(cue, cue->level + 1);

    const CueList locked = FilterCues(EligibleCues(Kind::NotUnlocked), FilterNotMaxed);
    const int places = room(kBotQuotaWithLocked);
    // Price decides which cues are considered and cards which of them stay: with 5 candidates so
    // far there are 11 places, so the 22 nearest in price are cut to the 11 with the smallest
    // share of cards.
    for (const CueData* cue : FewestCardsFirst(NearestInPrice(locked, 2 * places), places)) add(cue, 1);
    // Places remain here only when there were fewer locked cues than places, so this draws from
    // the same cues again, now at random levels.
    for (const CueData* cue : GameUtils::QueryRandom(locked, room(kBotQuotaWithLocked)))
        add(cue, RandomLevel(1, kBotMaxLevel));
    return OneOf(candidates);
}

std::optional<CueData> CueManager::GetCueForUserTrial() const {
    std::vector<CueData> candidates;
    const bool offerRegionCue = Random::Main().Range(0, 100) < kTrialRegionCuePercent;
    const CueData* regionCue = GetCountryCueByRegionNotSafe(UserInfo::Instance().CountryCode());
    // The region cue skips the coin and card tests but must still be locked. It only becomes a
    // candidate: with eight others beside it, an even draw picks it in about one trial out of
    // thirty.
    if (offerRegionCue && regionCue && regionCue->kind == Kind::NotUnlocked) {
        candidates.push_back(CueData::CreateForBot(*regionCue, kTrialRegionCueLevel));
    }

    const auto hasNearlyTheCoins = [](const CueData& cue) { return IsWithinReach(cue.UpgradePrice(), PlayerCoins()); };
    const auto hasNearlyTheCards = [](const CueData& cue) { return IsWithinReach(cue.RequirementCard(), cue.cards); };
    const int places = kTrialQuota - int(candidates.size());
    const CueList affordable =
        NearestInPrice(FilterCues(EligibleCues(Kind::NotUnlocked), hasNearlyTheCoins), 2 * places);
    // The card test runs after the cut by price, so fewer cues than `places` may remain, and the
    // list can even be empty.
    for (const CueData* cue : FewestCardsFirst(FilterCues(affordable, hasNearlyTheCards), places)) {
        candidates.push_back(CueData::CreateForBot(*cue, RandomLevel(kTrialMinLevel, kTrialMaxLevel)));
    }
    return OneOf(candidates);
}

CueList CueManager::QueryCuesForShopCard(int count, const std::vector<SortType>& sortTypes) const {
    CueList candidates = CueInUseUnlessMaxed();
    const auto room = [&](int quota) { return quota - int(candidates.size()); };

    int quota = 1 + COUNT_SHOP_CARD_PICK_CUE_UNLOCKED_NON_MAX;
    // The pool is twice the free places, which keeps the draw varied: beside a cue in use, 5
    // places draw from the 10 cues nearest in price.
    FillAtRandom(candidates, quota, NearestInPrice(EligibleCues(Kind::UnlockedNonMaxed), 2 * room(quota)));
    quota += COUNT_SHOP_CARD_PICK_CUE_NOT_UNLOCKED;
    // If the sources so far gave only 3 cues, the quota of 10 leaves 7 places and a pool of 21.
    FillStartedCuesFirst(candidates, quota, NearestInPrice(EligibleCues(Kind::NotUnlocked), 3 * room(quota)));
    // The sort comes after the draw, so `sortTypes` affects the order of the result and not which
    // cues are in it.
    return SortDataComplex(GameUtils::QueryRandom(candidates, count), sortTypes);
}

CueList CueManager::GetCuesForShopCard(int count) const {
    CueList candidates = CueInUseUnlessMaxed();
    FillAtRandom(candidates, kSimpleShopQuotaWithOwned, GetDatasByKind(Kind::UnlockedNonMaxed));
    FillStartedCuesFirst(candidates, kSimpleShopQuotaWithLocked, GetDatasByKind(Kind::NotUnlocked));
    return GameUtils::GetRandomSafe(candidates, count);
}

QString CueManager::GetRandomCueForPackage() const {
    const CueList hidden = GetDatasByTierKind(Tier::Legendary, Kind::NotUnlocked, std::not_fn(FilterNotHidden));
    return IdOf(hidden.empty() ? GetRandomCue(Tier::Legendary, Kind::NotUnlocked) : GameUtils::GetRandomSafe(hidden));
}

CueData* CueManager::GetRandomCue(Tier tier, Kind kinds) const {
    return GameUtils::GetRandom(GetDatasByTierKindExtend(tier, kinds));
}

QString CueManager::GetRandomCardId(Tier tier, Kind kinds, bool isIncludeHideCue) const {
    const CueList cues = GetDatasByTierKindExtend(tier, kinds);
    return IdOf(GameUtils::GetRandom(isIncludeHideCue ? cues : FilterCues(cues, FilterNotHidden)));
}
