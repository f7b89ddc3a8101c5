#pragma once

#include "match/rooms/pool_rule_ai.h"

/// The first match against the bot, which stops twice to teach: at the break, and when the groups are assigned.
/// It is free, pays in full, and is not counted in the player's record.
class PoolRulesAITutV2 : public PoolRuleAI {
public:
    /// Whether the break is still being explained.
    bool IsTeachingBreak() const { return !hasBroken_; }

    bool AsksForFullBreak() const override { return true; }
    void StopPausingGameTutoral() override;
    void ShowSwipeTut(bool isShow) override;
    void ChangeCue(const CueStats& cueStats) override;

protected:
    void StartGame() override;
    void ShowAds() override {}
    void ShowBanner() override {}
    void CountMatch() override {}
    int GetFirstPlayer() const override { return kUserSeat; }
    void SetTargetBall() override;
    void LogEventFireBall(bool isPotted) override;
    void WinGame(int playerIndex) override;

private:
    void GuideUserUI();
    void ChangeCueTutorial();
    void GuideMakeBreaking();
    void EndThisTutorial();

    bool hasBroken_ = false;
    /// The number of the user's next settled shot.
    int shootTimes_ = 1;
};
