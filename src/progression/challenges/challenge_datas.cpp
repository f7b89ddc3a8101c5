/*
 * Keeps the player's progress through the challenges, from the opening to the claim. OpenGame
 * copies each open row of the schedule into a saved record, wins are counted on that copy, and
 * RewardChallenge closes it. Records are found by the id of their config, so a caller holding only
 * a copy, as the dialog does, still reaches the saved one.
 */
#include "progression/challenges/challenge_datas.h"

#include "competition/leaderboard/event_manager.h"
#include "cues/collection/cue_manager.h"
#include "platform/engine/clock.h"
#include "player_data/save/game_datas.h"
#include "progression/common/saved_progress.h"
#include "shell/utilities/game_utils.h"

namespace {

// Gives the first match in list order, or null. The list's shared pointer owns the record, so the
// result must not outlive its place there.
template <class Predicate>
ChallengeData* FindRecord(const RecordList<ChallengeData>& records, Predicate wanted) {
    const auto found = std::ranges::find_if(records, [&](const auto& record) { return wanted(*record); });
    return found == records.end() ? nullptr : found->get();
}

}  // namespace

void ChallengeData::DoChallenge(int goalId, qint64 step) {
    if (Challenge* goal = GameUtils::FindBy(config.challenges, &Challenge::id, goalId)) goal->DoStep(step);
}

void ChallengeData::DoChallenge(int actionId, ChallengeType type, qint64 step) {
    // The lookup by place gives a const goal, so the step goes through its id to the overload that
    // may change it. Goal ids must therefore be unique within a challenge.
    if (const Challenge* goal = config.GetChallenge(actionId, type)) DoChallenge(goal->id, step);
}

bool ChallengeData::IsCompleteChallenge(int actionId, ChallengeType type) const {
    const Challenge* goal = config.GetChallenge(actionId, type);
    return goal && goal->IsComplte();
}

bool ChallengeData::IsRunning() const {
    // A finished challenge still runs until it is claimed or its time ends, which lets the icon
    // and the dialog offer the prize.
    return !isReward && config.IsActive(Clock::UnixSeconds());
}

ChallengeDatas& ChallengeDatas::Instance() {
    return *GameDatas::Instance().challengeDatas;
}

void ChallengeDatas::OpenGame() {
    for (const ChallengeConfig* config : ChallengeConfigs::Instance().GetActiveChallenges()) StartChallenge(*config);
}

void ChallengeDatas::StartChallenge(const ChallengeConfig& config) {
    // A known challenge keeps its record, counts and claim included, so OpenGame can run again
    // without starting anything over.
    if (GetChallenge(config.id)) return;
    challenges.push_back(std::make_shared<ChallengeData>(ChallengeData{.config = config}));
    SaveProgress();
}

ChallengeData* ChallengeDatas::GetChallenge(int id) const {
    return FindRecord(challenges, [id](const ChallengeData& record) { return record.config.id == id; });
}

ChallengeData* ChallengeDatas::GetChallengeActive() const {
    return FindRecord(challenges, std::mem_fn(&ChallengeData::IsRunning));
}

ChallengeData* ChallengeDatas::GetChallengeActive(int actionid, ChallengeType type) const {
    return FindRecord(challenges, [=](const ChallengeData& record) {
        return record.IsRunning() && record.config.GetChallenge(actionid, type);
    });
}

bool ChallengeDatas::IsContantChallenge(int actionid, ChallengeType type) const {
    const ChallengeData* record = GetChallengeActive(actionid, type);
    return record && !record->IsCompleteChallenge(actionid, type);
}

void ChallengeDatas::DoChallengeWinRoom(int roomid) {
    CountWin(roomid, ChallengeType::WinRoom);
}

void ChallengeDatas::DoChallenegeWinToruanemt(int roomid) {
    CountWin(roomid, ChallengeType::WinTournament);
}

void ChallengeDatas::CountWin(int roomid, ChallengeType type) {
    ChallengeData* record = GetChallengeActive();
    if (!record) return;
    // Counts are not capped: a goal of 5 that stands at 5 goes on to 6, and still passes as
    // complete because the test is `>=`.
    record->DoChallenge(roomid, type, 1);
    SaveProgress();
}

void ChallengeDatas::DoChallenge(int id, int challengeId, int step) {
    if (ChallengeData* record = GetChallenge(id)) record->DoChallenge(challengeId, step);
}

bool ChallengeDatas::IsComplete(const ChallengeData& challenge) const {
    const ChallengeData* record = GetChallenge(challenge.config.id);
    // The end time plays no part, so a prize that was earned can still be claimed after the
    // challenge has closed.
    return record && record->IsComplete() && !record->isReward;
}

RecordList<ChallengeData> ChallengeDatas::CompleteChallenge() const {
    // Copying the list copies shared pointers only: erasing here leaves the saved list whole, and
    // the records returned are the live ones.
    RecordList<ChallengeData> waiting = challenges;
    std::erase_if(waiting, [this](const auto& record) { return !IsComplete(*record); });
    return waiting;
}

bool ChallengeDatas::RewardChallenge(const ChallengeData& challenge) {
    // This also proves that a saved record exists, so the lookup below needs no null check.
    if (!IsComplete(challenge)) return false;
    ChallengeData* record = GetChallenge(challenge.config.id);
    // The mark must come before the event, because IconChallenge ignores a record that is not yet
    // claimed. It also makes a second claim return false.
    record->isReward = true;
    // IconChallenge unpacks the record as exactly `ChallengeData*`, so a pointer to const would
    // not be recognised there.
    EventManager::Instance().ChangeEventCallback(QString::number(record->config.id), record);
    SaveProgress();

    // The schedule outlasts the catalogue, so a prize may come round to a player who has it.
    const QString& cueId = record->config.reward.cues.id;
    const CueData* held = CueManager::Instance().GetDataById(cueId);
    // A cue on record at level 0 counts as not yet won.
    if (!held || held->level == 0) CueManager::Instance().WinCue(cueId);
    return true;
}
