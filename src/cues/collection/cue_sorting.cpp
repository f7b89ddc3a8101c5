/*
 * Orders lists of cues by one or more keys and computes the figures that those keys compare.
 * `SortDataComplex` applies the requested keys one at a time through `SortByKey`, which pairs each
 * with a selector and a direction, and it relies on every pass being stable. The selectors only
 * read the cue, so other code can use them for its own ranking.
 */
#include <limits>

#include "cues/collection/cue_manager.h"
#include "player_data/record/user_info.h"

namespace {

void SortByCountry(CueList& cues) {
    const QString region = UserInfo::Instance().CountryCode().toUpper();
    // False sorts before true, so the player's own region leads. Names that share their first
    // three letters keep their earlier order.
    SortCuesBy(cues, [&](const CueData& cue) {
        return std::pair(cue.id != region, CueManager::Name3Selector(cue).toCaseFolded());
    });
}

void SortByKey(CueList& cues, CueManager::SortType key) {
    using enum CueManager::SortType;
    switch (key) {
        case PriceUp: return SortCuesBy(cues, CueManager::PriceSelector);
        case CardsRequiredUp: return SortCuesBy(cues, CueManager::CardsRequiredSelector);
        case CardsHaveUp: return SortCuesBy(cues, CueManager::CardsHaveSelector);
        case CardsRatioUp: return SortCuesBy(cues, CueManager::CardsRatioSelector);
        case PriceDown: return SortCuesBy(cues, CueManager::PriceSelector, std::greater{});
        case CardsRequiredDown: return SortCuesBy(cues, CueManager::CardsRequiredSelector, std::greater{});
        case CardsHaveDown: return SortCuesBy(cues, CueManager::CardsHaveSelector, std::greater{});
        case CardsRatioDown: return SortCuesBy(cues, CueManager::CardsRatioSelector, std::greater{});
        case Country: return SortByCountry(cues);
        case None: return;
    }
}

int ValueFactorOf(CueTier tier) {
    switch (tier) {
        case CueTier::Country: return 5;
        case CueTier::Rare: return 20;
        case CueTier::Legendary: return 100;
        default: return 1;
    }
}

}  // namespace

CueList CueManager::SortDataComplex(CueList source, const std::vector<SortType>& sortTypes) {
    // The keys run from last to first, because the latest stable pass dominates. For
    // CardsRatioDown then PriceUp, the price pass comes first, and cues with equal ratios keep
    // that price order.
    std::for_each(sortTypes.rbegin(), sortTypes.rend(), [&](SortType key) { SortByKey(source, key); });
    return source;
}

float CueManager::CardsRatioSelector(const CueData& cue) {
    const qint64 required = cue.RequirementCard();
    // The largest float avoids a division by zero and puts such cues last in an ascending sort and
    // first in a descending one.
    return required == 0 ? std::numeric_limits<float>::max() : float(cue.cards) / float(required);
}

float CueManager::CoinExceedRatioSelector(const CueData& cue, qint64 userMoney) {
    // This is a distance in money, not a proportion: with 1000 held, prices of 800 and 1200 both
    // give 200.
    return std::abs(float(userMoney - cue.UpgradePrice()));
}

int CueManager::CueTierSelector(const CueData& cue) {
    switch (cue.config->tier) {
        case Tier::Standard: return 10;
        case Tier::Country: return 20;
        case Tier::Rare: return 50;
        case Tier::Legendary: return 100;
        default: return 0;
    }
}

qint64 CueManager::CueValueSelector(const CueData& cue) {
    // Uses the price of the step from level 1 to 2, whatever the player's own level: 500 for a
    // Rare cue gives 10000.
    return cue.config->GetPriceNext(1) * ValueFactorOf(cue.config->tier);
}
