#pragma once

#include <memory>
#include <vector>

struct TweenState;

/// Keeps the world's tweens and moves them on.
class TweenRunner {
public:
    void Advance(float deltaTime);

    std::vector<std::shared_ptr<TweenState>> tweens;
};
