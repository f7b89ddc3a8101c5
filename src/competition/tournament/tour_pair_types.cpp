/*
 * Turns a round into its translated name by using the enum value as an index, so the keys must
 * stay in enum order; NONE, which is -1, is answered before the lookup.
 */
#include "competition/tournament/tour_pair_types.h"

#include "player_data/language/language_manager.h"

QString TourRoundName(TourPairFraction round) {
    static constexpr std::array kKeys{"TOUR_RANK_QUARTER", "TOUR_RANK_SEMI", "TOUR_RANK_FINAL"};
    return round == TourPairFraction::NONE ? QString()
                                           : LanguageManager::GetString(kKeys[int(round)], LanguageCategory::Games);
}
