#pragma once

#include <QVector3D>
#include <optional>

#include "table/bot/ai_collector.h"

class PocketTrigger;

namespace AI {

/// A planned shot.
struct DecidedMessage {
    /// Where the cue ball's centre is sent.
    QVector3D hitPoint;
    /// Where the cue ball stands, or is to be put by hand.
    QVector3D cueballPosition;
    /// 0 to 1.5.
    float powerScale = 0;
    /// The shot begins with ball in hand.
    bool drag = false;
    /// Null when there was nothing to aim at.
    PoolBall* targetBall = nullptr;
    PocketTrigger* targetPocket = nullptr;
    /// A clear way to the pocket was found; otherwise the shot is only a hit.
    bool isPot = false;
    /// The ball is sent beside its pocket on purpose.
    bool isPlannedMiss = false;
};

/// Plans shots the way a casual player would: it likes straight pots without always taking the best, and it misses on
/// purpose as often as the user's record and the room call for.
class AIDecider {
public:
    static DecidedMessage Decide(const CollectedMessage& candidates);
    /// The ball that the cue should point at as a turn begins; null when there is none.
    static PoolBall* GetTarget(const CollectedMessage& candidates);

    /// Where the cue ball's centre must be at the contact to send `ball` towards `target`.
    static QVector3D ConsiderHitPoint(const PoolBall& ball, QVector3D target);
    /// Degrees between the cue ball's line to `ball` and the ball's line to the pocket.
    static float CutAngle(QVector3D cueBall, const PoolBall& ball, const PocketTrigger& pocket);
    /// The higher the room's ratio, the more often the bot misses on purpose.
    static float GetRaitoWinBot();

private:
    struct Pot {
        PoolBall* ball = nullptr;
        PocketTrigger* pocket = nullptr;
    };
    struct ConsiderBall {
        PoolBall* ball = nullptr;
        std::vector<PocketTrigger*> pockets;
    };
    struct Hit {
        PoolBall* ball = nullptr;
        QVector3D point;
    };

    explicit AIDecider(const CollectedMessage& candidates);

    std::vector<ConsiderBall> GetConsiderBalls() const;
    std::vector<Hit> GetShootableBalls() const;
    std::vector<Pot> FilterTheBestPocketForEachBallWithCueBall(const std::vector<ConsiderBall>& balls,
                                                               float bestAngle) const;
    static std::vector<Pot> FilterTheBestPocketForEachBall(const std::vector<ConsiderBall>& balls);
    std::optional<Pot> BestConsiderHitPoint(const std::vector<Pot>& pots) const;
    std::optional<Pot> ChoosePot() const;
    Hit ChooseAnyHit() const;

    std::optional<DecidedMessage> PlanPot() const;
    std::optional<DecidedMessage> ConsiderHitPointWithDrag() const;
    DecidedMessage PlanFallback() const;
    static DecidedMessage Shot(Pot pot, QVector3D hitPoint, QVector3D cueBall);
    static void ConsiderPlannedMiss(DecidedMessage& shot);

    const std::vector<PoolBall*>& candidates_;
    QVector3D cueBall_;
};

}  // namespace AI
