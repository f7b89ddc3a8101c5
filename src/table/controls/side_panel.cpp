#include "table/controls/side_panel.h"

#include "platform/engine/tween.h"

namespace {

constexpr float kSlideSeconds = 0.5f;

}  // namespace

void SidePanel::Awake() {
    panel->SetLocalX(hiddenX);
    panel->SetAlpha(0);
    SetTakesInput(false);
}

void SidePanel::Show(bool isShow) {
    if (isShow == isShow_) return;
    isShow_ = isShow;
    SetTakesInput(isShow);
    Tween::Kill(panel);
    Tween::LocalMoveX(panel, isShow ? 0 : hiddenX, kSlideSeconds);
    // On a wide screen the panel does not get past the edge.
    Tween::Fade(panel, isShow ? 1 : 0, kSlideSeconds);
}
