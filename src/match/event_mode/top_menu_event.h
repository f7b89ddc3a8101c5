#pragma once

#include "match/hud/top_menu.h"
#include "match/players/solo_player.h"
#include "progression/event_mode/event_prize_bar.h"

/// The seat of the event mode.
class EventPlayer : public SoloPlayer {
    Q_OBJECT
    QML_ELEMENT
public:
    void BallInHand() override;
    void ClickPlayer() override;
};

/// The HUD of the event mode. It shows the lives, pays each prize as its bar reaches it, and closes the run.
class TopMenuEvent : public TopMenu {
    Q_OBJECT
    QML_ELEMENT
public:
    WIRED(Label, txtCueBreak)
    WIRED(EventPrizeBar, bar)

    /// `cueBreak` is the number of lives.
    void StartGame(int cueBreak);
    void UpdateTurn(int cueBreak, int ballPotted);

protected:
    void Update() override;

private:
    void ChangeCueBreak(int cueBreak);
    /// Pays the rows up to this count that have not been paid.
    void CheckReward(int ballPotted);
    void WinEventMode();
    void LoseEventMode();

    int cueBreak_ = 0;
    int ballPotted_ = 0;
    /// The count that the bar shows, on its way to `ballPotted_`.
    float shownCount_ = 0;
    bool outOfLives_ = false;
    bool closed_ = false;
    /// In bar order, so that those paid are always the first.
    std::vector<RewardEventData> rewards_;
    std::vector<RewardEventData> rewardeds_;
};

