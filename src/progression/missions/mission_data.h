#pragma once

#include "progression/missions/mission_configs.h"

/// The player's progress in one daily mission; also the base of an achievement's.
class MissionData {
public:
    enum class MissionProgress { NONE = -1, WATCHVIDEO = 0, DOING = 1, COMPLETE = 2, DONE = 3, CANCEL = 4 };

    MissionData() = default;
    explicit MissionData(const MissionConfig& config);
    virtual ~MissionData() = default;

    /// A `MissionID`.
    int id = -1;
    /// Which of the row's steps is being worked on.
    int index = 0;
    qint64 step = -1;
    qint64 totalStep = 0;
    MissionType type = MissionType::NONE;
    QString name;
    QString description;
    BoosterCommodity booster;
    MissionPackRatio packID = MissionPackRatio::NONE;
    MissionProgress status = MissionProgress::NONE;
    /// The count before and after the last report, between which the toast counts up.
    qint64 preStep = 0;
    qint64 curStep = 0;
    bool _neesShowNotify = false;
    bool _hasShowNotify = false;
    bool _takenReward = false;
    RECORD(id, index, step, totalStep, type, name, description, booster, packID, status, preStep, curStep,
           _neesShowNotify, _hasShowNotify, _takenReward)

    virtual void DoStep(qint64 amount);
    /// Pays the current step; true when the row has another. Only for a mission in `COMPLETE`.
    virtual bool CompleteMission();
    /// Sets and saves.
    void SetStatus(MissionProgress progress);
    /// Runs the "go" action.
    void DoMission() const;

    bool IsComplete() const { return step >= totalStep; }
    /// True when no step is left, or the table no longer has the row.
    bool IsAllComplete() const;
    bool IsClaimable() const { return status == MissionProgress::COMPLETE && !IsAllComplete(); }

    virtual Sprite GetIcon() const;
    QString GetName() const;
    QString GetDescription() const { return description; }
    QString GetPlay() const;
    float GetProgressFill() const;
    /// Such as "1.500/4.000".
    QString GetProgress() const;

protected:
    /// The table's row for this record, if there is one.
    virtual const MissionConfig* Config() const;
    void Count(qint64 amount);
    /// Takes the target and the reward of the step at `index`.
    void TakeStepFrom(const MissionConfig& config);
};
