#pragma once

#include "support/match_driver.h"
#include "table/scene/pools.h"

/// A rule that judges nothing and writes down what the table reports.
class RecordingRule : public PoolRule {
public:
    struct Pot {
        int ball;
        PocketIndexes pocket;
        QVector3D position;
    };

    /// The aim assist keeps out of a break.
    bool firstRound() const override { return isBreak; }
    bool IsNewBie() const override { return false; }
    void ForbiddenBall(PoolBall* /*targetBall*/) override {}
    void OnFireBall() override;
    void WhiteBallHitBall(PoolBall* ball) override { hits.push_back(ball->GetBallID()); }
    void BallHitRail() override { ++rails; }
    void PottedBall(PoolBall* ball, PocketIndexes pocket) override;

    bool isBreak = true;
    /// Of the last shot.
    std::vector<int> hits;
    std::vector<Pot> pots;
    int rails = 0;

protected:
    void Update() override {}
};

/// One stroke of the cue.
struct Stroke {
    /// Units per second that the hardest stroke of the best cue gives.
    static constexpr float kTopSpeed = 34.28f;

    /// Degrees; 90 is towards the rack.
    float yaw = 90;
    float speed = 5;
    /// Right of and above the centre; 1 is as far as the best cue reaches.
    QVector2D spin = {};
    float masse = 0;
};

/// The real match scene with no match on it, for trying shots. Table points are (x, z).
class PracticeTable {
public:
    /// Starts a player and loads the scene.
    explicit PracticeTable(Harness& game);

    static PoolBall& Ball(int id) { return *Pools::Instance().GetBall(id); }
    static QVector2D Flat(QVector3D vector) { return {vector.x(), vector.z()}; }
    static QVector2D Heading(float yaw);
    static float YawOf(QVector2D way);

    RecordingRule& Rule() const { return *rule_; }
    /// Puts these balls, by number, at rest at their points, and takes all the others off the table.
    void Lay(const std::map<int, QVector2D>& balls) { match_.Lay(balls); }
    void Rack();
    /// Returns while the balls roll.
    void Strike(const Stroke& stroke);
    /// Steps the physics once at a time until `condition` holds; false when it still does not after `seconds`.
    bool RollUntil(const std::function<bool()>& condition, float seconds = 20);
    static bool IsAtRest();
    /// Strikes and waits for the balls to rest.
    bool Play(const Stroke& stroke);

private:
    MatchDriver match_;
    RecordingRule* rule_ = nullptr;
};
