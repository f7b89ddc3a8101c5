#pragma once

#include "platform/physics/body_node.h"
#include "table/balls/ball_type.h"
#include "table/pockets/pocket_indexes.h"

class BallLook;
class Follower;
class PhysicalSupportTools;

/// A ball on the table. The physics moves it; it decides when it is at rest, tells the rule what it touched, and is
/// potted and put back. Its template holds one `BallLook`.
class PoolBall : public BodyNode {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int ballID READ GetBallID WRITE SetBallID NOTIFY ballIDChanged)
    Q_PROPERTY(float restingHeight READ RestingHeight CONSTANT)
public:
    enum class State { NONE = 0, ROLL = 1, IDLE = 2, POTTED = 4, HIDE = 8 };

    static constexpr float BALL_MASS = 3.5f;
    static constexpr float MAX_ANGULAR_VELOCITY = 500;
    static constexpr float kRadius = 0.142f;
    /// The height of the centre of a ball that lies on the cloth.
    static constexpr float MaxYAxis = -2.287017f;

    PoolBall();

    /// The ball that `node` is; null for anything else.
    static PoolBall* From(ColliderNode* node) { return qobject_cast<PoolBall*>(node); }

    TUNED(BallKind::BallType, ballType, BallType::NONE)
    /// Seconds that it must have been slow for, over one roll, to be at rest.
    TUNED(float, slowTime, 1)
    /// It has touched a rail in this turn.
    bool hitWall = false;
    /// It has entered a pocket.
    bool hitPotter = false;

    int GetBallID() const { return ballID_; }
    void SetBallID(int id);
    float GetRadius() const { return Radius(); }
    float RestingHeight() const { return MaxYAxis; }
    State BallState() const { return state_; }
    bool IsDoneRolling() const { return state_ != State::ROLL; }
    bool IsBallDisable() const { return state_ == State::POTTED || state_ == State::HIDE; }

    /// Readies the ball for a new match.
    virtual void InitBall();
    /// Forgets what it touched and that it was aimed at.
    void Clear();
    /// Puts it at rest on the cloth, straight above or below where it is. A hidden ball stays hidden.
    virtual void Reset();
    void ResetState(QVector3D position, QQuaternion rotation);
    void BackToPrevRoundState();

    /// The aim assist: two frames after the cue ball's touch, turns this ball's path onto its predicted line, which
    /// runs from `from`, where it lay at the strike, to `target`.
    void PointAtTarget(QVector3D from, QVector3D target);
    /// Whether the aim assist may still act on it.
    bool IsControlBall() const;

    /// It has begun to fall into a pocket.
    virtual void OnPotted();
    /// It has fallen through, and is out of play.
    virtual void Potted(PocketIndexes pocketIndex);

    void OpenDrag();
    void CloseDrag();
    /// Without its material a ball does not bounce off others.
    void RemovePhysicalMaterial();
    void ReversePhysicalMaterial();

    void Hide();
    void Display();
    /// Show and hide the shadow.
    virtual void OpenRenderer();
    virtual void CloseRenderer();
    /// Show and hide the ring that marks a ball to be played.
    void OpenFocus();
    void CloseFocus();
    Node& BallRenderer() const;
    Follower& LightRenderer() const;

signals:
    void ballIDChanged();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// The rest test.
    void Update() override;
    void OnCollisionEnter(ColliderNode& other) override;
    virtual void OnNewTurn(int turnIndex);

    static bool IsRail(const ColliderNode& node) { return node.NameContains(QStringLiteral("Rail")); }
    /// Tells the rule when `other` is the first rail that this ball touches in the turn.
    void ReportFirstRail(const ColliderNode& other);
    void BeginRolling();

private:
    void OnFireBall();
    void ComeToRest();
    void SetPresent(bool present);
    Routine WaitingAddForce(QVector3D from, QVector3D way);

    int ballID_ = -1;
    State state_ = State::NONE;
    float slowSeconds_ = 0;
    bool isTarget_ = false;
    BallLook* look_ = nullptr;
    PhysicalSupportTools* drag_ = nullptr;
    PhysicMaterial material_;
    QQuaternion initialRotation_;
    QVector3D prevRoundPosition_;
    QQuaternion prevRoundRotation_;
};
