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
    /// The lock of a cue not yet owned: its shackle lifts away from its body when the lock opens.
    WIRED(Node, imgLockUper)
    WIRED(Node, imgLockLower)
    /// Marks an owned cue that lacks cards for its next level.
    WIRED(Node, imgBlueArrow)
    /// Marks an owned cue that has them.
    WIRED(Node, imgGreenArrow)
    WIRED(Particles, goFxBangLock)
    WIRED(Node, goGroupBooster)
    WIRED(Picture, imgBoosterIcon)
    WIRED(Label, txtBoosterName)
    WIRED(Label, txtAmount)
    /// The bar's colours, with cards enough for the cue's next step and without.
    TUNED(QColor, green, Qt::green)
    TUNED(QColor, blue, Qt::blue)

    /// Notes the stock as it is before `item` is granted.
    void ParseGrowStat(const GiftItemData& item);
    /// Fades in and counts up; nothing for an item that has no stock.
    void StartAnimate();
    void Hide();

private:
    void ParseCue(const CueData& cue);
    void ShowCount(qint64 count);
    void DoneAnimateGrowStat();
    void OpenLock();
    void SwapArrows();

    qint64 lower_ = 0;
    qint64 endValue_ = 0;
    /// The cards of the cue's next step; 0 at its last level.
    qint64 cap_ = 0;
    bool enough_ = false;
};
