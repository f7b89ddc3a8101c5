#pragma once

#include "progression/missions/mission_id.h"
#include "progression/missions/mission_list.h"

/// Every mission drawn today, also those exchanged since, so that none comes up twice.
struct DiscardMissionHolder {
    RecordList<MissionData> DiscardMission;
    RECORD(DiscardMission)

    QSet<int> Ids() const;
    bool HasDrawnFrom(MissionPackRatio packID) const;
};

/// The saved record of today's missions.
class MissionDatas : public MissionList<MissionData, MissionConfig> {
public:
    /// How many missions the day has.
    int MAX_MISSION_IN_DAY = 0;
    /// The gift for finishing them all.
    BoosterCommodity dayGift;
    DiscardMissionHolder historyHolder;
    RECORD(missions, MAX_MISSION_IN_DAY, dayGift, historyHolder)

    static MissionDatas& Instance();

    /// Start-up on a day that has already begun.
    void OpenGame();
    /// Draws a new set and counts the login.
    void ClearNewDay();
    /// The day's missions, drawn first when there are none.
    const RecordList<MissionData>& GetAllDailyMisson();
    bool isCompleteAllMission() const;

    /// Counts an action. Null when no mission of today takes it.
    MissionData* DoStep(int id, qint64 step);
    /// Announces, once each, the missions that have reached their target.
    void CheckShowNotify();

    bool isAbleToChangeMission(MissionPackRatio packID) const;
    /// Swaps an unpaid mission for one not drawn today. Null, with nothing changed, when that cannot be done.
    MissionData* ChangeMission(int oldId);

protected:
    const MissionConfig* FindConfig(int id) const override;

private:
    MissionData* AddMission(const MissionConfig& config);
    MissionDataPack* ReplacementPack(MissionPackRatio packID) const;
};
