#pragma once

#include "platform/standins/stand_in_ads.h"
#include "support/harness.h"

// What a player does with the ad or the test purchase that is on screen.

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
