/*
 * Shows a finished mission's notice, its bar and text counting up together from the previous count
 * to the latest over 0.75 seconds.
 */
#include "progression/missions/mission_notify.h"

#include "platform/engine/text.h"

void MissionNotify::ParseData(const std::any& data) {
    if (const auto* mission = std::any_cast<MissionData>(&data)) mission_ = *mission;
    txtName->SetText(mission_.GetName());
    imgIcon->SetSprite(mission_.GetIcon());
    ShowCount(mission_.preStep);
}

Tween MissionNotify::ShowAnni() {
    return Tween::Count(this, mission_.preStep, mission_.curStep, 0.75f, [this](qint64 count) { ShowCount(count); });
}

void MissionNotify::ShowCount(qint64 count) {
    // Only the notice's own copy changes, so that GetProgressFill follows the number shown.
    mission_.step = count;
    imgProgress->SetFillAmount(mission_.GetProgressFill());
    txtProgress->SetText(Format("{0} / {1}", count, mission_.totalStep));
}
