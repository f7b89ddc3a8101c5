#pragma once

#include <any>

#include "cues/widgets/cue_stats_panel.h"
#include "progression/challenges/challenge_datas.h"
#include "shell/core/mono_singleton.h"
#include "shell/dialogs/base_dialog.h"
#include "shell/home/base_icon.h"
#include "shell/widgets/text_progress.h"

/// One goal's row.
class ChallengeItem : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Label, txtName)
    WIRED(Label, txtChallenge)
    WIRED(Picture, imgIcon)
    WIRED(Picture, imgBg)
    WIRED(TextProgress, progress)

    void ParseData(int challengeId, const Challenge& goal);
};

/// A challenge's goals and its prize cue, which is claimed here.
class ChallengeDialogs : public BaseDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kPath = "GUI/Dialogs/Challenge/ChallengeDialog";

    WIRED(Node, panelChallenge)
    WIRED(Node, panelReward)
    WIRED(Label, txtTimer)
    WIRED(CueStatUI, cueStats)

    ChallengeData data;

    void OnShow(Callback<> callback) override;
    Q_INVOKABLE void ClickReward();

protected:
    void Update() override;
};

/// The way into the running challenge.
class ChallengeManager : public MonoSingleton<ChallengeManager> {
public:
    /// Nothing happens when none is running.
    void ShowChallengeDialog();
};

/// Shows the running challenge's countdown, or that its prize waits.
class IconChallenge : public BaseIcon {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Node, panel)
    WIRED(Label, txtTimer)

    void OnClickIcon() override;

protected:
    void Init() override;
    void Clear() override;
    void Update() override;

private:
    void OnCallbackData(std::any record);

    /// The challenge being followed, until it is claimed or over.
    std::optional<int> challengeId_;
};
