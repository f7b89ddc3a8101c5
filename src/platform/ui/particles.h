#pragma once

#include "platform/ui/graphic.h"

/// A particle effect; `KitParticles` draws one. It plays each time it is switched on, unless told not to.
class Particles : public Graphic {
    Q_OBJECT
    QML_ELEMENT
public:
    TUNED(bool, playOnEnable, true)
    OBSERVED(bool, playing, Playing, false)

    void Play();
    void Stop() { SetPlaying(false); }

signals:
    void started();

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
};
