#include "table/controls/operate_area.h"

#include "match/rules/match_types.h"
#include "player_data/record/user_settings.h"
#include "table/scene/pool_game.h"

namespace {

/// Canvas units. One step turns the cue by a few degrees at most, so a longer move is handed on in several.
constexpr float kLongestStep = 5;

}  // namespace

void OperateArea::ChangeOperationType(GlobalState state) {
    const bool mayAim = state == GlobalState::IDLE || state == GlobalState::DRAG_WHITEBALL;
    SetOpeartion(mayAim ? pointerOperation : dontDoAnyOperation_);
    if (mayAim) PoolGame::Instance().ShowMiniControl(true);
}

void OperateArea::SetOpeartion(IAreaOperation& operation) {
    if (operation_ == &operation) return;
    // A drag belongs to the turn in which it began.
    operation_->DragEnd();
    CancelDrag();
    operation_ = &operation;
}

void OperateArea::OnPointerDown(const Pointer&) {
    dragged_ = false;
    cancelDrag_ = false;
}

void OperateArea::OnBeginDrag(const Pointer& pointer) {
    dragged_ = true;
    operation_->DragBegin(pointer.pressPosition);
}

void OperateArea::OnDrag(const Pointer& pointer) {
    const int steps = int(std::ceil(pointer.delta.length() / kLongestStep));
    for (int left = steps - 1; left >= 0 && !cancelDrag_; --left) {
        operation_->Drag(pointer.position - pointer.delta * float(left) / float(steps), pointer.delta);
    }
}

void OperateArea::OnEndDrag(const Pointer&) {
    operation_->DragEnd();
}

void OperateArea::OnPointerClick(const Pointer& pointer) {
    if (!dragged_ && UserSettingData::Instance().isTapToBall) operation_->Click(pointer.position);
}
