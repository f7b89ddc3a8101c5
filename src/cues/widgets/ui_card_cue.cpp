/*
 * Picks the card art for a cue's tier and lays the cue's picture over it, leaving light and
 * dissolve as they are.
 */
#include "cues/widgets/ui_card_cue.h"

Sprite UICardCue::CardOf(CueTier tier) {
    switch (tier) {
        case CueTier::Country: return "Art/Cards/country";
        case CueTier::Rare: return "Art/Cards/rare";
        case CueTier::Legendary: return "Art/Cards/legendary";
        case CueTier::Event: return "Art/Cards/event";
        // Any tier without a case of its own gets the standard face.
        default: return "Art/Cards/standard";
    }
}

void UICardCue::ShowCue(const ShopCueConfig& config) {
    SetBackground(CardOf(config.tier));
    SetTexCue(config.sprCue);
}
