#pragma once

#include "platform/engine/tween.h"
#include "player_data/widgets/i_booster.h"
#include "progression/missions/mission_data.h"

/// A reward as "x 500" beside its picture.
class MissionBooster : public IBooster {
    Q_OBJECT
    QML_ELEMENT
public:
    void ParseBooster(const BoosterCommodity& shown) override;
};

/// One mission's row, with the one action that its status allows.
class MissionItem : public Node {
    Q_OBJECT
    QML_ELEMENT
public:
    using Status = MissionData::MissionProgress;

    WIRED(Node, imgBg)
    WIRED(Picture, imgIcon)
    WIRED(Label, txtName)
    WIRED(IBooster, boosterReward)
    WIRED(Label, txtProgress)
    WIRED(Picture, imgProgress)
    WIRED(Label, txtPlay)
    WIRED(Node, panelGo)
    WIRED(Node, panelReward)
    WIRED(Node, panelWatchVideo)
    WIRED(Node, panelDone)
    WIRED(Node, panelChangeMission)

    Callback<MissionItem*> domission;
    Callback<MissionItem*> rewardMisison;
    Callback<MissionItem*> watchVideoMission;
    Callback<MissionItem*> changeMission;

    /// The row keeps only the id, because a new day or an exchange may drop the record while it shows.
    int MissionId() const { return id_; }
    void ParseMission(const MissionData& mission);
    void ShowChangePanel(bool shown) { panelChangeMission->SetActive(shown); }
    /// Stripes the list: every second row is paler.
    void ChangeColorBg(int position);
    /// Each half of a turn over.
    static constexpr float kHalfTurn = 0.2f;

    /// Turns the row over, taking no input meanwhile. `refill` runs while it is edge on.
    Sequence FlipAnimation(std::function<void()> refill, float delay = 0);
    /// Stands a row up again from wherever its flip was, without the refill, before it shows another record.
    void StopFlip();

    Q_INVOKABLE void ClickGo() { domission(this); }
    Q_INVOKABLE void ClickReward();
    Q_INVOKABLE void ClickWatchVideo() { watchVideoMission(this); }
    Q_INVOKABLE void ClickChangeMission() { changeMission(this); }

private:
    void ChangeStatusPanel(Status status);

    int id_ = -1;
};
