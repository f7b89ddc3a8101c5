#pragma once

#include <array>

#include "platform/standins/stand_in_ads.h"
#include "support/harness.h"

// What a player does with the ad, the test purchase or the box that is on screen.

inline void CloseAd(Harness& game) {
    game.Step();
    game.Tap("closeAd");
}

inline void WatchVideo(Harness& game) {
    game.Wait(AdPanel::kVideoSeconds + 0.1f);
    CloseAd(game);
}

/// Sees the video that is showing to its end, or closes it at once.
inline void EndVideo(Harness& game, bool watched) {
    if (watched)
        WatchVideo(game);
    else
        CloseAd(game);
}

inline void ConfirmPurchase(Harness& game) {
    game.Step();
    game.Tap("confirmPurchase");
}

inline void CancelPurchase(Harness& game) {
    game.Step();
    game.Tap("cancelPurchase");
}

/// Gets through the box screen as a player in a hurry does: turns down a card that asks for a video, taps on, claims,
/// and declines the request to rate the game that may follow.
inline void HurryThroughBoxScreen(Harness& game) {
    constexpr std::array kButtons{"refuseCard", "claim", "boxStep", "later"};
    for (int tap = 0; tap < 30; ++tap) {
        const auto* button = std::ranges::find_if(kButtons, [&game](const char* name) { return game.Find(name); });
        if (button == kButtons.end()) return;
        game.Tap(*button);
        game.Wait(1);
    }
}
