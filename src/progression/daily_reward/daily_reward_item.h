/*
 * Declares the calendar cell, which remembers its day index and click callback from ParseData and
 * passes that index back when clicked.
 */
#pragma once

#include "player_data/widgets/i_booster.h"
#include "progression/daily_reward/daily_reward_data.h"

/// One day's cell in the calendar.
class DailyRewardItem : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(IBooster, booster)
    WIRED(Picture, imgCue)
    WIRED(Label, txtDay)

    // What the template marks.
    OBSERVED(bool, today, Today, false)
    OBSERVED(bool, claimed, Claimed, false)
    OBSERVED(bool, missed, Missed, false)
    OBSERVED(bool, selected, Selected, false)

    /// `callbackClick` hears the day's index.
    void ParseData(const DailyRewardData& day, int indexOfToday, Callback<int> callbackClick);
    void AnimationShow();
    Q_INVOKABLE void OnClickReward() { callbackClick_(day_); }

protected:
    // An enabled cell starts at scale 0 and stays invisible until AnimationShow grows it, so
    // whoever enables the cells must also run that.
    void OnEnable() override { SetLocalScale(0); }

private:
    void ParseBooster(const DailyRewardData& day);

    int day_ = 0;
    Callback<int> callbackClick_;
};
