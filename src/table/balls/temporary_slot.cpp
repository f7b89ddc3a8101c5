#include "table/balls/temporary_slot.h"

#include "platform/engine/world.h"
#include "table/balls/pool_ball.h"

void TemporarySlot::Add(PoolBall& ball) {
    const TemporarySlot* slot = World::Local<QPointer<TemporarySlot>>();
    if (!slot) return;
    ball.SetPosition(slot->Position());
    // Nothing holds it up there, and a ball that kept moving would keep the turn from ending.
    ball.Body().SetKinematic(true);
    ball.CloseRenderer();
}

void TemporarySlot::Awake() {
    World::Local<QPointer<TemporarySlot>>() = this;
}
