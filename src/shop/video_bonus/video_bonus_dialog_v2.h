#pragma once

#include "platform/ui/label.h"
#include "platform/ui/particles.h"
#include "platform/ui/picture.h"
#include "player_data/commodities/booster_commodity.h"
#include "shell/dialogs/base_dialog.h"

/// Pays the ladder's current step and moves on to the next. A box opens at once; anything else flies from `from`.
void PayVideoStep(const Node* from);

/// One step of the ladder.
class VideoBonusItem : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Picture, imgReward)
    WIRED(Label, txtValue)
    WIRED(Particles, tranPar)
    OBSERVED(bool, collected, Collected, false)
    OBSERVED(bool, current, Current, false)

    void ParseReward(const std::vector<BoosterCommodity>& rewards);
};

/// The day's ladder of rewards, each for one video.
class VideoBonusDialogV2 : public BaseDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto kPath = "GUI/Dialogs/FreeCoins/VideoBonusDialogsV2";

    /// The parent of one `VideoBonusItem` for each step that a ladder can have.
    WIRED(Node, tranRewards)
    WIRED(Picture, imgFillBar)
    WIRED(Node, btWatch)
    WIRED(Node, tranWait)
    WIRED(Label, txtWait)
    WIRED(Label, txtTimeWait)
    WIRED(Label, txtTimeReset)

    void OnShow(Callback<> callback) override;
    Q_INVOKABLE void OnClickWatch();

protected:
    void AnimationShow() override;
    void AnimationHide() override;
    void Update() override;

private:
    void ParseData();
    void DoneWatchAds(bool done);

    bool isClickReward_ = false;
};
