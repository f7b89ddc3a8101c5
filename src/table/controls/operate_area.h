#pragma once

#include "platform/ui/pointer_area.h"
#include "table/controls/area_operations.h"

enum class GlobalState;

/// The unseen touch area over the table. It hands touches to the operation that the turn allows.
class OperateArea : public PointerArea {
    Q_OBJECT
    QML_ELEMENT
public:
    /// IDLE and DRAG_WHITEBALL let the player aim and bring the fine wheel in; any other state ignores touches.
    void ChangeOperationType(GlobalState state);
    /// Ignores the rest of the drag in progress.
    void CancelDrag() { cancelDrag_ = IsDragging(); }

    PointerOperation pointerOperation;

protected:
    void OnPointerDown(const Pointer& pointer) override;
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    void OnPointerClick(const Pointer& pointer) override;

private:
    void SetOpeartion(IAreaOperation& operation);

    IAreaOperation dontDoAnyOperation_;
    IAreaOperation* operation_ = &dontDoAnyOperation_;
    bool dragged_ = false;
    bool cancelDrag_ = false;
};
