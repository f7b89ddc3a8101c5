#pragma once

#include "match/puzzle/level_data.h"
#include "progression/lucky_shot/lucky_shot_reward.h"

/// One layout of the lucky shot.
struct LuckyShotData {
    /// The layouts are numbered from 1.
    static constexpr int kCount = 6;

    LevelData::BallData CueballData;
    QVector3D Target;
    std::vector<LevelData::BallData> BallDatas;
    LuckyShotHardLevel hardLevel = LuckyShotHardLevel::EASY;
    RECORD(CueballData, Target, BallDatas, hardLevel)
};
