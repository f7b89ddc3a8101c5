#pragma once

#include "progression/lucky_shot/lucky_shot_prizes.h"
#include "shell/dialogs/base_dialog.h"

/// Shows what a lucky shot can win, and offers it: free once a day, and otherwise for a video.
class LuckyShotDialogs : public BaseDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kPath = "GUI/Dialogs/LuckyShot/LuckyShotDialog";

    WIRED(LuckyShotPrizes, prizes)
    WIRED(Node, panelPlayFree)
    WIRED(Node, panelWatchVideo)

    /// `play` runs when the shot is taken up, `close` when it is declined.
    void ParseData(const LuckyShotReward& reward, Callback<> play, Callback<> close);
    Q_INVOKABLE void ClickPlay();
    Q_INVOKABLE void ClickWatchVideo();
    void ClickCloseDialog() override;

private:
    void OnVideoEnded(bool watched);

    Callback<> play_;
    Callback<> close_;
};
