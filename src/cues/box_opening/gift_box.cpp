/*
 * Moves the base and the lid of a gift box as two separate pictures. Every motion starts with
 * Begin, which ends the one before and makes the box visible again.
 */
#include "cues/box_opening/gift_box.h"

#include "shell/core/game_asset_configs.h"

namespace {

/// The local heights from which the parts fall, and to which they fade away.
constexpr float kBaseAloft = 200;
constexpr float kLidAloft = 320;

}  // namespace

void GiftBox::SetDisplay(BoosterType type) {
    const BoxUIPiece* art = GameAssetConfigs::Instance().GetBoxUIPiece(type);
    // A type without art leaves the pictures as they are.
    if (!art) return;
    imgUpper->SetSprite(art->sprUpper);
    imgLower->SetSprite(art->sprLower);
    imgPiece->SetSprite(art->sprPiece);
}

void GiftBox::PlayFallDown(float seconds) {
    Sequence fall = Begin();
    fall.Append(Tween::LocalMoveY(imgLower, 0, seconds).From(kBaseAloft))
        .Join(Tween::LocalMoveY(imgUpper, kLidRest, seconds).From(kLidAloft));
}

void GiftBox::PlayFadeUp(float seconds) {
    Sequence rise = Begin();
    rise.Append(Tween::LocalMoveY(imgLower, kBaseAloft, seconds))
        .Join(Tween::LocalMoveY(imgUpper, kLidAloft, seconds))
        .Join(Tween::Fade(this, 0, seconds));
}

Sequence GiftBox::Begin() {
    Tween::Kill(this, true);
    // Needed after PlayFadeUp, which leaves the alpha at 0.
    SetAlpha(1);
    return Sequence(this);
}

Sequence GiftBox::Opening(float interval, Callback<> onKeyTime) {
    Sequence jump = Begin();
    // With an interval of 0.2 the parts rise for 0.2 s, the burst shows, the base drops in 0.2 s
    // while the lid flies on to 215, and the lid falls shut in 0.3 s: 0.7 s in all.
    return jump.Append(Tween::LocalMoveY(imgLower, 55, interval))
        .Join(Tween::LocalMoveY(imgUpper, 80, interval))
        .AppendCallback([this, onKeyTime] {
            onKeyTime();
            goBang->Play();
        })
        .Append(Tween::LocalMoveY(imgLower, 0, interval).Ease(QEasingCurve::InQuad))
        .Join(Tween::LocalMoveY(imgUpper, 215, interval))
        .Append(Tween::LocalMoveY(imgUpper, kLidRest, 1.5f * interval).Ease(QEasingCurve::InQuad));
}
