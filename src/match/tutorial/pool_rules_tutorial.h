#pragma once

#include "match/puzzle/level_data.h"
#include "match/rules/pool_rule.h"

/// The layout of a scripted lesson. The first of its balls is the one to pot.
struct TutorialData {
    LevelData::BallData CueballData;
    std::vector<LevelData::BallData> BallDatas;
    RECORD(CueballData, BallDatas)
};

/// A one-shot lesson from a layout, told through the HUD. Newcomers get `PoolRulesTutorialV2` instead.
class PoolRulesTutorial : public PoolRule {
public:
    void JoinGame() override;
    void RotateCue(float angle) override;
    void OnFireBall() override;
    void PottedBall(PoolBall* ball, PocketIndexes pocket) override;

protected:
    void StartGame() override;
    void ShowAds() override {}
    void TurnBegin() override;
    Routine CheckResultAndChangeTurn(float time) override;

private:
    void CreateTutorialBall(const LevelData::BallData& data);
    static void JoinFirstRoom();

    bool isPottedBall_ = false;
    bool isDrag_ = false;
};
