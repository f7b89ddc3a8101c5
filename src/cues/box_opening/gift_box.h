#pragma once

#include "platform/engine/tween.h"
#include "platform/ui/particles.h"
#include "platform/ui/picture.h"
#include "player_data/commodities/booster_commodity.h"

/// A box with a lid that can jump open; `KitGiftBox` draws it. Each motion first ends the one before.
class GiftBox : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    /// The local height of the lid of a closed box.
    static constexpr float kLidRest = 25;

    WIRED(Picture, imgUpper)
    WIRED(Picture, imgLower)
    WIRED(Picture, imgPiece)
    WIRED(Particles, goBang)

    void SetDisplay(BoosterType type);
    /// Where cards leave the box.
    QVector2D WorldPositionMiddle() const { return goBang->WorldPosition(); }

    void PlayFallDown(float seconds);
    void PlayFadeUp(float seconds);
    /// Jumps open in 3.5 times `interval`. After the first, the burst shows and `onKeyTime` runs.
    void PlayOpen(float interval, Callback<> onKeyTime = {}) { Opening(interval, std::move(onKeyTime)); }
    void PlayOpenForever(float interval, float delayLoop) {
        Opening(interval, {}).AppendInterval(delayLoop).Loops(Tween::kForever);
    }

protected:
    void Awake() override { imgUpper->SetLocalPosition({0, kLidRest}); }

private:
    Sequence Begin();
    Sequence Opening(float interval, Callback<> onKeyTime);
};
