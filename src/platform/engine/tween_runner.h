#pragma once

#include <memory>
#include <vector>

struct TweenState;

/// Keeps the world's tweens and moves them on.
class TweenRunner {
public:
    /// A tween that runs `Unscaled` moves by the frame time before the time scale.
    void Advance(float deltaTime, float unscaledDeltaTime);

    std::vector<std::shared_ptr<TweenState>> tweens;
};
