/*
 * Walks slots and balls in step. A disabled ball still uses up its slot, so the icons after it
 * keep their places; balls beyond the last slot are not shown.
 */
#include "match/hud/ball_slots.h"

#include "table/scene/pools.h"

void IBallSlot::ParseBall(int id) {
    imgBall->SetSprite(Pools::BallIcon(id));
    Potted(false);
}

void BallSlots::UpdateBalls(const std::vector<PoolBall*>& balls) {
    auto ball = balls.begin();
    for (IBallSlot* slot : FindAll<IBallSlot>(this)) {
        const PoolBall* shown = ball == balls.end() ? nullptr : *ball++;
        if (shown && !shown->IsBallDisable())
            slot->ParseBall(shown->GetBallID());
        else
            slot->Clear();
    }
}
