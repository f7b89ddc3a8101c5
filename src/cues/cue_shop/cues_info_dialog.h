#pragma once

#include "cues/cue_shop/upgrade_show.h"
#include "shell/dialogs/base_dialog.h"
#include "shell/widgets/page_view.h"

/// A page of the cue help. One that moves does so only while it is the chosen page.
class CueInfoTab : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    virtual void OnShowTab() {}
    virtual void OnHideTab() { Tween::Kill(this); }

protected:
    void OnDisable() override { OnHideTab(); }
};

/// Shows cards filling a locked cue's bar until it can be bought.
class CuesBoxInfoTab : public CueInfoTab {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Node, unlockCanvas)
    WIRED(Node, tranPlay)
    WIRED(Node, tranBuy)
    WIRED(Picture, imgFill)
    WIRED(Label, txtPieces)
    WIRED(Node, tranLockTop)
    WIRED(Particles, parLock)
    WIRED(Particles, parBuy)

    void OnShowTab() override;
    /// The demonstration fades away as the page leaves.
    void OnHideTab() override;
};

/// Replays an upgrade.
class CuesUpgradeInfoTab : public CueInfoTab {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(UpgradeShow, show)

    void OnShowTab() override;
    /// The celebration stops where it stands as the page leaves.
    void OnHideTab() override;
};

/// Explains how cues are got and improved.
class CuesInfoDialog : public BaseDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kPath = "GUI/Dialogs/CuesInfo/CuesInfoDialog";

    WIRED_LIST(CueInfoTab, tabs)
    WIRED(PageView, pageView)

    void OnShow(Callback<> callback) override;

private:
    /// Starts the page's animation, and stops the one of the page chosen before.
    void ShowTab(int index);

    int indexOld_ = -1;
};
