#pragma once

#include "platform/ui/graphic.h"
#include "platform/ui/pointer_area.h"
#include "table/pockets/pocket_indexes.h"

/// The ring on a pocket, in rooms where a shot must name its pocket: white while it can be called, green once it is.
class CallPocket : public PointerArea {
    Q_OBJECT
    QML_ELEMENT
public:
    TUNED(PocketPlace::PocketIndexes, pocketIndexes, PocketIndexes::None)
    WIRED(Graphic, ring)

    void ShowCallPocket();
    void CallPocketIndex();
    void Clear() { SetActive(false); }

protected:
    void Awake() override { Clear(); }
    void OnPointerDown(const Pointer& pointer) override;

private:
    void Mark(bool called);
};
