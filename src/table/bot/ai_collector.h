#pragma once

#include <vector>

class PoolBall;
class PoolPlayer;

namespace AI {

/// The balls that a shot may be aimed at, in order.
struct CollectedMessage {
    std::vector<PoolBall*> ballList;
};

/// Gathers a seat's candidate balls.
class AICollector {
public:
    explicit AICollector(const PoolPlayer& player) : player_(player) {}

    /// For a shot: the seat's targets, or every solid and stripe while it has none.
    CollectedMessage Collect() const;
    /// For the pre-aim, which may come before the seat's targets have been brought up to date.
    static CollectedMessage Collect(const PoolPlayer& player);
    static CollectedMessage Collect(PoolBall* targetBall) { return {{targetBall}}; }

private:
    const PoolPlayer& player_;
};

}  // namespace AI
