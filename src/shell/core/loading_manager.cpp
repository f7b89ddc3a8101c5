/*
 * Fades the scene cover, which must be active during either fade and is switched off only after
 * fading out.
 */
#include "shell/core/loading_manager.h"

#include "platform/engine/tween.h"

void LoadingManager::LoadScene(bool isShow, Callback<> callback) {
    constexpr float kFadeSeconds = 0.5f;
    imgLoadingScene->SetActive(true);
    // A fade cut short here never runs its callback.
    Tween::Kill(imgLoadingScene);
    Tween::Fade(imgLoadingScene, isShow ? 1 : 0, kFadeSeconds).Ease(QEasingCurve::Linear).OnComplete(this, [=, this] {
        imgLoadingScene->SetActive(isShow);
        callback();
    });
}
