#pragma once

#include "match/players/player_common.h"

/// A seat of a match: a player panel that someone takes, and that knows whether it is their turn.
class IPlayer : public PlayerCommon {
    Q_OBJECT
    QML_ANONYMOUS
public:
    /// Shown while the seat is taken.
    WIRED(Node, panel)

    QString PlayerId() const { return Info() ? Info()->id : QString(); }
    QString Nickname() const { return Info() ? Info()->nickname : QString(); }
    int IndexPosition() const { return Info() ? Info()->position : -1; }
    /// What the model says; `PoolPlayer::isBot` says who plays the seat.
    bool IsBot() const { return Info() && Info()->isbot; }
    bool IsTurn() const { return isTurn; }
    bool IsCanContinueNextGame(qint64 minMoney) const { return Info() && Info()->CheckMoney(minMoney); }

    virtual void JoinGame(const PlayerModel& model, int position);
    virtual void LeaveGame();
    virtual void StartGame() {}
    /// Every frame in which the seat's clock runs.
    virtual void CustomUpdate() {}
    virtual void EndTurn() { isTurn = false; }

protected:
    bool isTurn = false;
};
