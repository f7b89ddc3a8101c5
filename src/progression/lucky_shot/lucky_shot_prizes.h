#pragma once

#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "progression/lucky_shot/lucky_shot_reward.h"

/// The prize of one ring.
class LuckyShotRewardItem : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Picture, imgBooster)
    WIRED(Label, txtText)

    void ParseData(const BoosterCommodity& booster);
};

/// The prizes of a layout, as its HUD and its dialog show them.
class LuckyShotPrizes : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(LuckyShotRewardItem, reward1St)
    WIRED(LuckyShotRewardItem, reward2nd)
    WIRED(LuckyShotRewardItem, reward3rd)
    WIRED(LuckyShotRewardItem, reward4th)

    void ParseData(const LuckyShotReward& reward);
};
