#pragma once

#include "platform/engine/event.h"
#include "platform/engine/log.h"
#include "platform/engine/text.h"
#include "progression/common/saved_progress.h"
#include "progression/missions/mission_data.h"

/// What the daily missions and the achievements share: records found by id, their claims and the badge count.
template <class Data, class Config>
class MissionList {
public:
    virtual ~MissionList() = default;

    RecordList<Data> missions;

    Data* GetMission(int id) const {
        const auto found = std::ranges::find(missions, id, &Data::id);
        return found == missions.end() ? nullptr : found->get();
    }

    bool IsHasMission(int id) const { return GetMission(id) != nullptr; }
    bool IsAllComplete(int id) const { return IsHasMission(id) && GetMission(id)->IsAllComplete(); }

    /// Runs the "go" action of a mission, which is added if only the table has it.
    Data* DoMission(int id) {
        if (!IsHasMission(id) && !AddFromTable(id)) return nullptr;
        Data* mission = GetMission(id);
        mission->DoMission();
        ChangeCallback();
        return mission;
    }

    /// Pays a mission in `COMPLETE` and no other. Returns it when it has a further step.
    Data* RewardMission(int id) {
        Data* mission = GetMission(id);
        if (!mission || mission->status != MissionData::MissionProgress::COMPLETE) return nullptr;
        const bool hasNextStep = mission->CompleteMission();
        Commit();
        return hasNextStep ? mission : nullptr;
    }

    /// The missions whose reward waits.
    RecordList<Data> CompleteMissions() const {
        return Select([](const Data& mission) { return mission.IsClaimable(); });
    }
    int CountCompleteMission() const { return int(CompleteMissions().size()); }

    /// The listener hears `CountCompleteMission` now and after every change.
    void AddCallback(const Callback<int>& listener) {
        callbacks_.Add(listener);
        listener(CountCompleteMission());
    }
    void RemoveCallback(const QObject* owner) { callbacks_.Remove(owner); }
    void ChangeCallback() const { callbacks_(CountCompleteMission()); }

protected:
    virtual const Config* FindConfig(int id) const = 0;

    template <class Predicate>
    RecordList<Data> Select(Predicate wanted) const {
        RecordList<Data> selected = missions;
        std::erase_if(selected, [&](const auto& mission) { return !wanted(*mission); });
        return selected;
    }

    void Commit() const {
        SaveProgress();
        ChangeCallback();
    }

private:
    bool AddFromTable(int id) {
        const Config* config = FindConfig(id);
        if (!config) {
            Log::Error(Format("KHONG TIM THAY MISSION CONFIG:  {0}", id));
            return false;
        }
        missions.push_back(std::make_shared<Data>(*config));
        SaveProgress();
        return true;
    }

    Event<int> callbacks_;
};
