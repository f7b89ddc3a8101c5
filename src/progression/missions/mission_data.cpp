/*
 * Carries one mission from its table row to its payment. The constructor copies the row's texts
 * and current step; icon and further steps are looked up again by id at the player's present
 * level. DoStep adds progress until the target is met, and CompleteMission pays and moves to the
 * next step. Of these methods, only SetStatus calls SaveProgress() itself.
 */
#include "progression/missions/mission_data.h"

#include "player_data/level/user_level_data.h"
#include "player_data/profile/user_profile.h"
#include "progression/common/saved_progress.h"
#include "progression/missions/mission_target.h"
#include "services/logging/log_categories.h"
#include "shell/utilities/game_utils.h"

namespace {

/// From this level on, a bonus mission is unlocked with a video.
constexpr int kLockedBonusLevel = 5;

}  // namespace

MissionData::MissionData(const MissionConfig& config)
    : id(config.id),
      step(0),
      type(config.type),
      name(config.name),
      description(config.description),
      packID(config.packID) {
    TakeStepFrom(config);
    const bool locked =
        packID == MissionPackRatio::BONUS_MISSION && UserLevelData::Instance().currentLevel >= kLockedBonusLevel;
    status = locked ? MissionProgress::WATCHVIDEO : MissionProgress::DOING;
}

void MissionData::DoStep(qint64 amount) {
    if (status != MissionProgress::COMPLETE && status != MissionProgress::DONE) Count(amount);
}

void MissionData::Count(qint64 amount) {
    preStep = step;
    // The sum is not capped at the target, so step may pass totalStep.
    curStep = step += amount;
    if (!IsComplete()) return;
    status = MissionProgress::COMPLETE;
    // A notice is requested only while none has been marked as shown.
    if (!_hasShowNotify) _neesShowNotify = true;
}

bool MissionData::CompleteMission() {
    // A daily mission pays once a day, even when its row has further steps.
    status = MissionProgress::DONE;
    // Payment comes before TakeStepFrom(), which overwrites booster with the next step's reward.
    UserProfile::Instance().AddBooster(LogSource::Mission, booster);

    const MissionConfig* config = Config();
    // The index moves on even past the last step, which is what IsAllComplete() detects. The
    // status stays DONE, so DoStep() ignores progress on a new step until the status is changed.
    if (!config || !config->HasStep(++index)) return false;
    TakeStepFrom(*config);
    return true;
}

void MissionData::TakeStepFrom(const MissionConfig& config) {
    totalStep = config.GetStep(index);
    booster = config.GetReward(index);
}

void MissionData::SetStatus(MissionProgress progress) {
    status = progress;
    SaveProgress();
}

void MissionData::DoMission() const {
    if (const auto target = MissionTarget::Create(type)) target->DoMisison(*this);
}

const MissionConfig* MissionData::Config() const {
    return MissionConfigs::Instance().GetMission(id, UserLevelData::Instance().currentLevel);
}

bool MissionData::IsAllComplete() const {
    const MissionConfig* config = Config();
    // A row missing from the present level's band counts as finished.
    return !config || !config->HasStep(index);
}

Sprite MissionData::GetIcon() const {
    const MissionConfig* config = Config();
    return config ? config->sprIcon : Sprite();
}

QString MissionData::GetName() const {
    const auto target = MissionTarget::Create(type);
    return target ? target->GetName(*this) : QString();
}

QString MissionData::GetPlay() const {
    const auto target = MissionTarget::Create(type);
    return target ? target->GetPlay() : QString();
}

float MissionData::GetProgressFill() const {
    // A target of 0, or the -1 that stands for no step, shows a full bar and avoids a division by
    // zero; 3 of 12 gives 0.25.
    return totalStep > 0 ? float(step) / float(totalStep) : 1;
}

QString MissionData::GetProgress() const {
    return GameUtils::FormatMoneyDot(step) + '/' + GameUtils::FormatMoneyDot(totalStep);
}
