#pragma once

#include <QVector3D>
#include <optional>

#include "platform/ui/graphic.h"
#include "platform/ui/pointer_area.h"

class PoolPlayer;

/// The handle on the cue ball with which a player who has ball in hand moves it to a free spot.
class BallInHand : public PointerArea {
    Q_OBJECT
    QML_ELEMENT
public:
    /// White over a free spot, red over a taken one.
    WIRED(Graphic, imgHand)
    /// Fitted to the part of the table in which the ball may be placed.
    WIRED(Node, sprArea)

    void OnBallInHand(PoolPlayer* player);
    /// Takes the ball out of the player's hand.
    void OnFireBall();
    /// Shows or hides the pulsing placement area.
    void OnAreaHand(bool isHand);
    bool isCanDrag() const;
    /// Lowers a cue ball that is still lifted onto the last free spot it was held over.
    void PutDown();

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;

private:
    void DragBall(QVector2D position);
    void SetDroppable(bool droppable);
    void FitArea();

    QPointer<PoolPlayer> player_;
    /// Set for as long as the ball is lifted.
    std::optional<QVector3D> lastFreeSpot_;
    QVector2D prevScreenPosition_;
    bool droppable_ = true;
};
