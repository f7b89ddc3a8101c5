/*
 * Keeps the player's count and current step for each achievement, pays steps as they are claimed
 * and moves on to the next. index is the current step, counted from zero, and doubles as the
 * number of steps paid; step is the running count that is measured against the targets. OpenGame
 * brings the saved records in line with the table and adds missing ones, while DoStep and
 * ResetStep change one record and then call Commit.
 */
#include "progression/achievements/achievement_datas.h"

#include "player_data/profile/user_profile.h"
#include "player_data/save/game_datas.h"
#include "progression/achievements/achievement_item.h"
#include "services/logging/log_categories.h"
#include "shop/cosmetics/user_border_data.h"

namespace {

/// These are counted but never listed.
constexpr int kHiddenAchievements[] = {MissionID::PLAY_LUCKY_SHOT, MissionID::CLAIM_DAILY_REWARD,
                                       MissionID::PLAY_CHANGELLENG, MissionID::PLAY_CHAMPIONSHIP};

}  // namespace

void AchievementData::DoStep(qint64 amount) {
    if (status != MissionProgress::DONE) Count(amount);
}

bool AchievementData::CompleteMission() {
    if (const AchievementConfig* config = Config()) {
        // Payment comes before the increment, because PayStep looks up the reward of the step at
        // index.
        PayStep(*config);
        // index grows even when no step follows: claiming the last of three takes it from 2 to 3,
        // which GetCountMissionCompleteds then counts as three steps.
        if (config->HasStep(++index)) {
            MoveToStep(*config, index);
            return true;
        }
    }
    status = MissionProgress::DONE;
    return false;
}

void AchievementData::PayStep(const AchievementConfig& config) const {
    if (IsRewardBorder())
        UserBorderData::Instance().AddBorder(config.GetBorderWithIndex(index));
    else
        UserProfile::Instance().AddBooster(LogSource::Achievement, config.GetReward(index));
}

// TakeStepFrom is given no step number, so index is set first. The status is judged last, against
// the step now in force: a count that already meets it makes the reward claimable at once.
void AchievementData::MoveToStep(const AchievementConfig& config, int stepIndex) {
    index = stepIndex;
    TakeStepFrom(config);
    status = IsComplete() ? MissionProgress::COMPLETE : MissionProgress::DOING;
}

void AchievementData::ValidateProgress() {
    const AchievementConfig* config = Config();
    // A streak's count falls with every loss: going by it would reopen steps that have been paid.
    if (!config || id == MissionID::WIN_GAME_IN_A_ROW) return;

    const auto firstUnreached =
        std::ranges::find_if(config->steps, [this](const MissionStep& rung) { return step < rung.step; });
    // With targets 10, 50 and 100 and a count of 60, the first unreached step is 2. A saved index
    // of 1 stays, since min keeps a reached but unclaimed step from being skipped, while a saved
    // index of 3 falls back to 2. When every target is reached, the saved index stands.
    const int current =
        firstUnreached == config->steps.end() ? index : std::min(index, int(firstUnreached - config->steps.begin()));
    // A finished ladder of three has index 3, which names no step, so its record stays as it is.
    // If the table gains a fourth step, index 3 becomes valid and the achievement reopens there.
    if (config->HasStep(current)) MoveToStep(*config, current);
}

Sprite AchievementData::GetIcon() const {
    const AchievementConfig* config = Config();
    // After the last claim index equals the number of steps, so it is held to the last icon.
    // Without steps the result is -1, for which GetSprite returns the common icon.
    return config ? config->GetSprite(std::min(index, int(config->steps.size()) - 1)) : Sprite();
}

bool AchievementData::IsRewardBorder() const {
    const AchievementConfig* config = Config();
    return config && config->GetBorderWithIndex(index) != AchievementConfig::kNoBorder;
}

const AchievementConfig* AchievementData::Config() const {
    return AchievementConfigs::Instance().GetMission(id);
}

AchievementDatas& AchievementDatas::Instance() {
    return *GameDatas::Instance().achievementDatas;
}

void AchievementDatas::OpenGame() {
    // Only the loaded records need this check; those appended below are built from the current
    // table.
    std::ranges::for_each(missions, &AchievementData::ValidateProgress);
    for (const AchievementConfig& config : AchievementConfigs::Instance().configs) {
        if (!IsHasMission(config.id)) missions.push_back(std::make_shared<AchievementData>(config));
    }
    constexpr int kRowsInView = 7;
    AchievementCacher::Instance().Prepare(kRowsInView);
    SaveProgress();
}

AchievementData* AchievementDatas::DoStep(int id, qint64 step) {
    AchievementData* achievement = GetMission(id);
    if (!achievement) return nullptr;
    achievement->DoStep(step);
    Commit();
    return achievement;
}

AchievementData* AchievementDatas::ResetStep(int id, qint64 step) {
    AchievementData* achievement = GetMission(id);
    if (!achievement) return nullptr;
    achievement->step = step;
    Commit();
    return achievement;
}

RecordList<AchievementData> AchievementDatas::GetMissons() const {
    return Select([](const AchievementData& held) { return std::ranges::count(kHiddenAchievements, held.id) == 0; });
}

RecordList<AchievementData> AchievementDatas::GetMissonsCompleted() const {
    return Select([](const AchievementData& held) { return !held.IsAllComplete(); });
}

int AchievementDatas::GetCountMissionCompleteds() const {
    int count = 0;
    for (const auto& achievement : missions) count += achievement->index;
    return count;
}

const AchievementConfig* AchievementDatas::FindConfig(int id) const {
    return AchievementConfigs::Instance().GetMission(id);
}
