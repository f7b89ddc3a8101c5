/*
 * Plays short tween sequences that show a node, hold or move it, and switch it off again. Init
 * puts the banners into the hidden state from which RaiseBanner starts.
 */
#include "match/hud/fx_manager.h"

#include "platform/engine/tween.h"

namespace {

constexpr float kEffectFadeTime = 0.2f;
constexpr float kComboHoldTime = 2;
constexpr float kBannerTop = 100;
constexpr float kStripesRiseTime = 1;
constexpr float kSolidsRiseTime = 2;

void RaiseBanner(Node* banner, float riseTime) {
    banner->SetActive(true);
    // Fade-in and rise start together, and the fade-out waits for the longer of them: stripes take
    // about 1.2 seconds in all, solids 2.2.
    Sequence(banner)
        .Append(Tween::Fade(banner, 1, kEffectFadeTime))
        .Join(Tween::LocalMoveY(banner, kBannerTop, riseTime))
        .Append(Tween::Fade(banner, 0, kEffectFadeTime))
        .AppendCallback([banner] { banner->SetActive(false); });
}

}  // namespace

void BallCombo::ShowCombo(int combo) {
    // Stops a pop-up still running, whose last step would otherwise switch off the new one.
    Tween::Kill(panel);
    panel->SetLocalScale(0);
    // With five pictures, combos 0 to 4 are shown; any other leaves the panel scaled to nothing.
    if (combo < 0 || combo >= numbers.size()) return;
    imgCombo->SetSprite(numbers[combo]);
    panel->SetActive(true);
    Sequence(panel)
        .Append(Tween::Scale(panel, 1, kEffectFadeTime))
        .AppendInterval(kComboHoldTime)
        .Append(Tween::Scale(panel, 0, kEffectFadeTime))
        .AppendCallback([this] { panel->SetActive(false); });
}

void FxManager::Init() {
    for (Node* banner : {imgStripes, imgSolids}) {
        banner->SetActive(false);
        banner->SetAlpha(0);
        banner->SetLocalPosition({0, 0});
    }
}

void FxManager::ShowBallTarget(BallType type) {
    if (type == BallType::STRIPE) RaiseBanner(imgStripes, kStripesRiseTime);
    if (type == BallType::SOLID) RaiseBanner(imgSolids, kSolidsRiseTime);
}

void FxManager::ShowCombo(int count) {
    // The pop-up is optional in the scene.
    if (combo) combo->ShowCombo(count);
}
