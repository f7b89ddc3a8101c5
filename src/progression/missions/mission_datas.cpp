/*
 * Draws the day's missions from the table, counts the player's actions on them and swaps one for
 * another on request. AddMission puts one shared record into two lists: `missions`, which the day
 * shows, and the history, which a swap leaves untouched so that an exchanged id stays known.
 * ClearNewDay empties both before it draws. Draws, counts and swaps end in Commit, which saves and
 * tells the listeners how many rewards wait.
 */
#include "progression/missions/mission_datas.h"

#include "match/tutorial/tutorial_datas.h"
#include "player_data/level/user_level_data.h"
#include "player_data/save/game_datas.h"
#include "shell/notices/notify_popup_manager.h"
#include "shell/utilities/game_utils.h"

// Built anew at each call, so a set taken before AddMission lacks the id that it adds.
QSet<int> DiscardMissionHolder::Ids() const {
    QSet<int> ids;
    for (const auto& mission : DiscardMission) ids.insert(mission->id);
    return ids;
}

// Reads the history, not the current list, so a pack still counts after its mission was exchanged
// away.
bool DiscardMissionHolder::HasDrawnFrom(MissionPackRatio packID) const {
    return std::ranges::count(DiscardMission, packID, &MissionData::packID) > 0;
}

MissionDatas& MissionDatas::Instance() {
    return *GameDatas::Instance().missionDatas;
}

void MissionDatas::OpenGame() {
    // Until the tutorial is completed, each start-up drops the set and draws a new one.
    if (!TutorialDatas::IsTutorialCompleted()) ClearNewDay();
}

void MissionDatas::ClearNewDay() {
    missions.clear();
    historyHolder = {};
    MissionConfigs& table = MissionConfigs::Instance();
    for (const MissionConfig& config : table.GetDailyMission()) AddMission(config);
    // Taken once after the draw. A swap removes one mission and adds one, so a day of five stays a
    // day of five.
    MAX_MISSION_IN_DAY = int(missions.size());
    dayGift = table.dayGift;
    // The login can count only once the missions are in the list. Without a login mission this
    // does nothing, and the Commit below does the saving.
    DoStep(MissionID::LOGIN, 1);
    Commit();
}

MissionData* MissionDatas::AddMission(const MissionConfig& config) {
    const auto mission = std::make_shared<MissionData>(config);
    missions.push_back(mission);
    historyHolder.DiscardMission.push_back(mission);
    return mission.get();
}

const RecordList<MissionData>& MissionDatas::GetAllDailyMisson() {
    if (missions.empty()) ClearNewDay();
    return missions;
}

// An empty list counts as complete.
bool MissionDatas::isCompleteAllMission() const {
    return std::ranges::all_of(missions, &MissionData::IsAllComplete);
}

MissionData* MissionDatas::DoStep(int id, qint64 step) {
    MissionData* mission = GetMission(id);
    // A mission that still waits for its video takes no steps.
    if (!mission || mission->status == MissionData::MissionProgress::WATCHVIDEO) return nullptr;
    mission->DoStep(step);
    Commit();
    return mission;
}

void MissionDatas::CheckShowNotify() {
    for (const auto& mission :
         Select([](const MissionData& held) { return held.IsComplete() && held._neesShowNotify; })) {
        // Select copies the shared pointers, not the records, so these flags change in the day's
        // own missions.
        mission->_neesShowNotify = false;
        mission->_hasShowNotify = true;
        NotifyPopupManager::Instance().Show(NotifyPopupManager::NotifyType::MISSION, MissionData(*mission));
    }
}

bool MissionDatas::isAbleToChangeMission(MissionPackRatio packID) const {
    return packID != MissionPackRatio::PRIMARY_MISSION && ReplacementPack(packID);
}

MissionData* MissionDatas::ChangeMission(int oldId) {
    const MissionData* old = GetMission(oldId);
    if (!old || old->status == MissionData::MissionProgress::DONE) return nullptr;
    MissionDataPack* pack = ReplacementPack(old->packID);
    // Settled before anything is erased, so that a refusal leaves the list whole.
    if (!pack) return nullptr;

    std::erase_if(missions, [oldId](const auto& mission) { return mission->id == oldId; });
    // ReplacementPack has just tested this pack against the same history, which still holds the
    // old id.
    MissionData* replacement = AddMission(*pack->RandomMission(historyHolder.Ids()));
    Commit();
    return replacement;
}

/// The mission's own pack while it has something new, else the first of today's other packs that has.
MissionDataPack* MissionDatas::ReplacementPack(MissionPackRatio packID) const {
    MissionLevelConfig* band = MissionConfigs::Instance().GetCurrentConfig(UserLevelData::Instance().currentLevel);
    if (!band) return nullptr;
    const QSet<int> drawnIds = historyHolder.Ids();
    MissionDataPack* own = GameUtils::FindBy(band->configData, &MissionDataPack::packID, packID);
    if (own && own->HasMissionBeyond(drawnIds)) return own;
    for (MissionDataPack& pack : band->configData) {
        if (historyHolder.HasDrawnFrom(pack.packID) && pack.HasMissionBeyond(drawnIds)) return &pack;
    }
    return nullptr;
}

const MissionConfig* MissionDatas::FindConfig(int id) const {
    return MissionConfigs::Instance().GetMission(id, UserLevelData::Instance().currentLevel);
}
