/*
 * Passes each report to the day's missions first, then to the achievements, under the same id.
 */
#include "progression/missions/mission_id.h"

#include "progression/achievements/achievement_datas.h"
#include "progression/missions/mission_datas.h"

void ReportProgress(int id, qint64 step) {
    MissionDatas::Instance().DoStep(id, step);
    AchievementDatas::Instance().DoStep(id, step);
}
