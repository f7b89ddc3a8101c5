/*
 * Fills one mission row from a record and plays its flip. A tap goes out through the row's
 * callbacks, whose owner finds the record by id, so the row changes nothing in the saved data.
 */
#include "progression/missions/mission_item.h"

#include "platform/engine/text.h"
#include "shell/sound/sound_manager.h"
#include "shell/utilities/game_utils.h"

void MissionBooster::ParseBooster(const BoosterCommodity& shown) {
    IBooster::ParseBooster(shown);
    // Replaces the text that the base has set, except for an empty reward.
    if (txtValue && shown.type != BoosterType::NONE) txtValue->SetText(Format("x {0}", shown.value));
}

void MissionItem::ParseMission(const MissionData& mission) {
    id_ = mission.id;
    ChangeStatusPanel(mission.status);
    txtName->SetText(mission.GetName());
    imgIcon->SetSprite(mission.GetIcon());
    boosterReward->ParseBooster(mission.booster);
    txtProgress->SetText(mission.GetProgress());
    imgProgress->SetFillAmount(mission.GetProgressFill());
    txtPlay->SetText(mission.GetPlay());
}

// At most one panel shows; `NONE` and `CANCEL` show none.
void MissionItem::ChangeStatusPanel(Status status) {
    panelWatchVideo->SetActive(status == Status::WATCHVIDEO);
    panelGo->SetActive(status == Status::DOING);
    panelReward->SetActive(status == Status::COMPLETE);
    panelDone->SetActive(status == Status::DONE);
}

void MissionItem::ChangeColorBg(int position) {
    imgBg->SetAlpha(position % 2 == 0 ? 1 : 0.2f);
}

Sequence MissionItem::FlipAnimation(std::function<void()> refill, float delay) {
    // Blocks a second tap while the row still carries the old id.
    SetTakesInput(false);
    return Sequence(this)
        .AppendInterval(delay)
        .Append(Tween::ScaleX(this, 0, kHalfTurn))
        .AppendCallback(std::move(refill))
        .Append(Tween::ScaleX(this, 1, kHalfTurn))
        .AppendCallback([this] { SetTakesInput(true); });
}

void MissionItem::StopFlip() {
    // The kill also drops the step that would give input back, so scale and input are restored by
    // hand.
    Tween::Kill(this);
    SetLocalScale(1);
    SetTakesInput(true);
}

void MissionItem::ClickReward() {
    rewardMisison(this);
    SoundManager::Instance().Play("spin_reward");
}
