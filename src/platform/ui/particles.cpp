/*
 * Starts the effect on request or when enabled; `Play` does nothing while inactive.
 */
#include "platform/ui/particles.h"

void Particles::Play() {
    if (!IsActive()) return;
    SetPlaying(true);
    // Sent again when the effect is already playing.
    emit started();
}

void Particles::OnEnable() {
    if (playOnEnable) Play();
}
