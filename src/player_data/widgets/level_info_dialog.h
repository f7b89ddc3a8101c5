#pragma once

#include "player_data/widgets/i_booster.h"

/// The bubble of the level bar: how far the next level is, and what it gives. `KitLevelInfo` draws it.
class LevelInfoDialog : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Label, txtTitle)
    WIRED_LIST(LevelUpGiftCommon, nxtLevelGifts)

    /// Open, also while it closes.
    bool IsShow() const { return isShow_; }
    /// Opening.
    bool IsShowing() const { return isShowing_; }

    void OnShow();
    void OnHide();

private:
    void ParseData();

    bool isShow_ = false;
    bool isShowing_ = false;
};
