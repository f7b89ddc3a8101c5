/*
 * Takes the local orientation at wake-up and reapplies it after every update, at the followed
 * node's position plus the offset.
 */
#include "table/controls/follower.h"

void Follower::Awake() {
    followed_ = refObject ? refObject : qobject_cast<WorldNode*>(parentItem());
    orientation_ = LocalOrientation();
    if (disableAtAwake) Close();
}

void Follower::Render() {
    if (!followed_) return;
    SetOrientation(orientation_);
    SetPosition(followed_->Position() + offset);
}
