#pragma once

#include "shell/core/mono_singleton.h"

/// The two overlays that block input: the cover of a scene change, and the panel shown while something is awaited.
class LoadingManager : public MonoSingleton<LoadingManager> {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kTemplate = "UI/Common/LoadingManager";

    WIRED(Node, imgLoadingScene)
    WIRED(Node, panelLoading)

    /// Fades the cover in or out, then runs `callback`.
    void LoadScene(bool isShow, Callback<> callback = {});
    void ShowLoading(bool isShow) { panelLoading->SetActive(isShow); }
};
