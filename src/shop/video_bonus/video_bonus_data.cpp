/*
 * Keeps the day's ladder of video rewards in step with the clock. A query through
 * GetVideoBonusState first restarts the ladder if its day is over, then works out READY or
 * WAIT_NEXT from the time of the last collect; COMPLETED stands until a restart. A restart empties
 * the steps and GetRewards fills them again on first use, so they are reached through it or
 * HasStep. ChangeState tells the listener, and only when the state differs.
 */
#include "shop/video_bonus/video_bonus_data.h"

#include "platform/engine/clock.h"
#include "player_data/record/user_datas.h"
#include "player_data/save/game_data_manager.h"
#include "shell/utilities/game_utils.h"

VideoBonusData& VideoBonusData::Instance() {
    return *UserDatas::Instance().videoBonusData;
}

void VideoBonusData::CreateNewData() {
    const QDateTime now = Clock::Now();
    currentIndex = 0;
    timeReset = Clock::ToFileTime(now.date().startOfDay(now.timeZone()));
    timeNext = 0;
    rewards.clear();
    SaveGame();
}

// By the clock on the wall, so that a day of 23 or 25 hours still ends at midnight.
double VideoBonusData::SecondsIntoLadderDay() const {
    const auto asShown = [](const QDateTime& local) { return QDateTime(local.date(), local.time(), Qt::UTC); };
    const QDateTime began = Clock::ToLocal(Clock::FromFileTime(timeReset));
    return double(asShown(began).msecsTo(asShown(Clock::Now()))) / 1000;
}

bool VideoBonusData::RestartIfDue() {
    // With the clock set back before the ladder's day, the seconds turn negative and the ladder
    // would stay shut until that day had passed again.
    const bool clockWentBack = Clock::Now().date() < Clock::ToLocal(Clock::FromFileTime(timeReset)).date();
    if (SecondsIntoLadderDay() < TIME_WAIT_RESET && !clockWentBack) return false;
    CreateNewData();
    ChangeState(VideoBonusState::RESET);
    return true;
}

VideoBonusData::Status VideoBonusData::GetVideoBonusState() {
    Status status{.state = VideoBonusState::RESET};
    if (!RestartIfDue()) {
        if (!IsCompleted()) {
            status.secondsToNext = SecondsToNextStep();
            ChangeState(status.secondsToNext > 0 ? VideoBonusState::WAIT_NEXT : VideoBonusState::READY);
        }
        status.state = state;
    }
    status.secondsToReset = TIME_WAIT_RESET - SecondsIntoLadderDay();
    return status;
}

double VideoBonusData::SecondsToNextStep() {
    if (!HasStep(currentIndex)) return 0;
    return std::max(0.0, rewards[currentIndex].timeWaitNext - GameUtils::TimeSecondRemain(timeNext));
}

const std::vector<VideoBonusRewardData>& VideoBonusData::GetRewards() {
    if (rewards.empty()) {
        rewards = VideoBonusV2Configs::Instance().GetRewardCnfigByLevel();
        SaveGame();
    }
    return rewards;
}

bool VideoBonusData::HasStep(int index) {
    return index >= 0 && index < std::ssize(GetRewards());
}

std::vector<BoosterCommodity> VideoBonusData::GetRewardByIndex(int index) {
    // HasStep comes first because it also fills an empty ladder, so the index holds when `rewards`
    // is read.
    return HasStep(index) ? rewards[index].rewards : std::vector<BoosterCommodity>{};
}

void VideoBonusData::CollectReward() {
    if (!HasStep(currentIndex)) return;
    // In a ladder of 8, collecting step 7 makes the index 8, which has no step: the state turns
    // COMPLETED and `timeNext` stays as it was.
    const bool stepsRemain = HasStep(++currentIndex);
    if (stepsRemain) timeNext = Clock::FileTime();
    SaveGame();
    ChangeState(stepsRemain ? VideoBonusState::WAIT_NEXT : VideoBonusState::COMPLETED);
}

void VideoBonusData::ChangeState(VideoBonusState next) {
    if (std::exchange(state, next) == next) return;
    SaveGame();
    callbackUpdateState();
}
