#pragma once

#include "match/rules/pool_rule.h"

class LineDashDotSprs;
class SwipeTutorial;

/// A newcomer's first minute: turn the cue to one blue ball and pot it, as often as it takes.
class PoolRulesTutorialV2 : public PoolRule {
public:
    /// The cue's yaws, in degrees, that pot the blue ball.
    static constexpr float ANGLE_LOWER = 66.3f;
    static constexpr float ANGLE_UPPER = 67.4f;

    void JoinGame() override;
    void RotateCue(float angle) override;
    void PottedBall(PoolBall* ball, PocketIndexes pocket) override;

protected:
    void StartGame() override;
    void TurnBegin() override;
    Routine CheckResultAndChangeTurn(float time) override;

private:
    void OnStartRequireDragBall();
    void OnStartRequireDragCue();
    /// False, with an error logged, when a template is missing.
    bool CreateProps();
    void ShowAimHints(bool isShown);
    void OnPlayerFailTutorial();

    PoolBall* ballTarget_ = nullptr;
    LineDashDotSprs* tutLine_ = nullptr;
    SwipeTutorial* swipeTut_ = nullptr;
    bool isPottedBlue_ = false;
    bool isShowedForceCue_ = false;
    bool isValidAngle_ = false;
};
