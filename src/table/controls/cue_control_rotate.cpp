#include "table/controls/cue_control_rotate.h"

#include "match/rules/pool_rule.h"
#include "table/scene/pool_game.h"

namespace {

constexpr float kNotchDegrees = 0.02f;
/// Canvas units. Every move turns one notch; a longer one turns a notch for each such length, so that a fast drag
/// loses nothing.
constexpr float kNotchLength = 4;

}  // namespace

void CueControlRotate::OnDrag(const Pointer& pointer) {
    const float rolled = pointer.delta.y();
    PoolRule* rule = PoolGame::Rule();
    if (!rule || !IsShown() || rolled == 0) return;
    const float notches = std::max(1.f, std::round(std::abs(rolled) / kNotchLength));
    rule->RotateCue(std::copysign(notches * kNotchDegrees, -rolled));
    SetTextureOffset(TextureOffset() + rolled);
}
