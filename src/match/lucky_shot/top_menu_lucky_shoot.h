#pragma once

#include "match/hud/top_menu.h"
#include "match/players/standard_player.h"
#include "progression/lucky_shot/lucky_shot_prizes.h"

/// The seat of a lucky shot, where every cue strikes equally hard.
class LuckyShootPlayer : public StandardPlayer {
    Q_OBJECT
    QML_ELEMENT
public:
    float GetPowerStrength(float strength, bool /*isFirstRound*/) const override { return strength; }
};

/// The HUD of the lucky shot: its prizes and, between shots, the way to the next one.
class TopMenuLuckyShoot : public TopMenu {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(LuckyShotPrizes, prizes)
    WIRED(Node, panelPlayFree)
    WIRED(Node, panelWatchVideo)

    void ShowPrizes(const LuckyShotReward& reward);
    void ShowButton(bool isShow);
    /// Shows the free button or the video button, whichever leads to the next shot.
    void ShowButtonPlay();

    Q_INVOKABLE void ClickPlayFree();
    Q_INVOKABLE void ClickWatchVideo();
    /// Leaves at once.
    void ClickMenu() override;
};
