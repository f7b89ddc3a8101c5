#pragma once

#include "platform/storage/record.h"
#include "table/balls/ball_type.h"

/// One puzzle level: a fixed layout, to be cleared in a number of shots.
struct LevelData {
    struct Rect {
        float x = 0;
        float y = 0;
        float width = 0;
        float height = 0;
        RECORD(x, y, width, height)
    };

    /// One ball of a layout.
    struct BallData {
        int ID = 0;
        QVector3D Position;
        QVector3D HitPont;
        float FirePower = 0;
        BallType Type = BallType::NONE;
        Rect pRect;
        RECORD(ID, Position, HitPont, FirePower, Type, pRect)
    };

    /// Anything else that lies on the table.
    struct OtherObjectDatas {
        int ID = 0;
        QVector3D Position;
        QVector3D Rotation;
        Rect pRect;
        RECORD(ID, Position, Rotation, pRect)
    };

    /// The chapter and the level, such as "2-5".
    QString FileName;
    bool m_SpecificPocket = false;
    // Each of the three is a sum of `PocketIndexes`.
    int m_BlockPocketList = 0;
    int m_StartPunishmentPocket = 0;
    int m_StartRewardPocket = 0;
    int m_ShotCount = 0;
    int m_DescriptionID = 0;
    BallData m_CueballData;
    std::vector<BallData> m_BallDatas;
    std::vector<OtherObjectDatas> m_OtherObjectsPosition;
    RECORD(FileName, m_SpecificPocket, m_BlockPocketList, m_StartPunishmentPocket, m_StartRewardPocket, m_ShotCount,
           m_DescriptionID, m_CueballData, m_BallDatas, m_OtherObjectsPosition)

    bool operator==(const LevelData& other) const { return FileName == other.FileName; }
};
