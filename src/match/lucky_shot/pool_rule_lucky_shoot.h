#pragma once

#include "match/lucky_shot/lucky_shot_data.h"
#include "match/rules/pool_rule.h"

class PoolLuckyTarget;
class TopMenuLuckyShoot;

/// The lucky shot: one strike on a set layout, which pays by the ring in which the lucky ball stops.
class PoolRuleLuckyShoot : public PoolRule {
public:
    PoolRuleLuckyShoot() { MIN_PLAYER_CAN_START = 1; }

    /// The layout of the next shot; -1 before the run's first. It stays until a bullseye is hit.
    static int& lastid();

    bool firstRound() const override { return false; }
    void JoinGame() override;
    void LeaveGame() override;
    void ResetTurn() override;
    void OnFireBall() override;

    /// Opens the dialog from which a shot begins.
    void ShowPlayGame();
    /// Asks whether to watch a video for another shot; `renewed` runs once it has been earned, `declined` after a "no"
    /// or a video cut short.
    void OfferShotForVideo(const QString& title, const QString& placement, Callback<> renewed,
                           Callback<> declined = {});

protected:
    void StartGame() override;
    void ShowAds() override {}
    void TurnBegin() override;
    Routine CheckResultAndChangeTurn(float time) override;

private:
    static int RandomId();
    static TopMenuLuckyShoot& Hud();

    /// Sets out the layout `lastid` afresh, with its prizes.
    void CreateLuckyShoot();
    void PlaceBalls(const LuckyShotData& layout);
    Routine WaitingPlayGame();
    std::optional<int> RankReached() const;
    void WinPrize(int rank);
    Routine OnWaitingReward(std::optional<BoosterCommodity> prize);
    void OfferNewMatch(const QString& title, const QString& placement);

    QPointer<PoolBall> ballLucky_;
    PoolLuckyTarget* target_ = nullptr;
    LuckyShotReward rewards_;
};
