/*
 * Repaints every sprite child on each update from one running clock. The clock stands still while
 * alpha is 0, so a row that fades back in resumes its animation.
 */
#include "table/controls/double_channel_sprite_animator.h"

#include "platform/engine/clock.h"
#include "platform/engine/tween.h"

void DoubleChannelSpriteAnimator::FadeTo(float alpha) {
    Tween::Kill(this);
    Tween::Fade(this, alpha, fadeDuration);
}

void DoubleChannelSpriteAnimator::Update() {
    if (Alpha() == 0) return;
    timePassed_ += Clock::DeltaTime();
    const auto elements = Children<DoubleChannelSprite>();
    const int count = int(elements.size());
    for (int index = 0; index < count; ++index) Paint(*elements[index], index, count, timePassed_);
}
