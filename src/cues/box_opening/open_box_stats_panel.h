#pragma once

#include "cues/boxes/gift_manager.h"
#include "cues/widgets/cue_stats_panel.h"
#include "platform/ui/particles.h"

/// Beside the card on show: what its item does to the player's stock of coins, boxes or a cue's cards.
class OpenBoxStatsPanel : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Node, goGroupCue)
    WIRED(Label, txtRarity)
    WIRED(Label, txtCueName)
    WIRED(Label, txtLevel)
    WIRED(CueStatsPanel, cueStats)
    WIRED(Picture, imgFill)
    WIRED(Label, txtCards)
    WIRED(Node, imgLock)
    WIRED(Node, imgArrow)
    WIRED(Particles, goFxBangLock)
    WIRED(Node, goGroupBooster)
    WIRED(Picture, imgBoosterIcon)
    WIRED(Label, txtBoosterName)
    WIRED(Label, txtAmount)
    /// The cards suffice for the cue's next step; the template colours the bar and the arrow by it.
    OBSERVED(bool, enough, Enough, false)

    /// Notes the stock as it is before `item` is granted.
    void ParseGrowStat(const GiftItemData& item);
    /// Fades in and counts up; nothing for an item that has no stock.
    void StartAnimate();
    void Hide();

private:
    void ParseCue(const CueData& cue);
    void ShowCount(qint64 count);
    void DoneAnimateGrowStat();

    qint64 lower_ = 0;
    qint64 endValue_ = 0;
    /// The cards of the cue's next step; 0 at its last level.
    qint64 cap_ = 0;
};
