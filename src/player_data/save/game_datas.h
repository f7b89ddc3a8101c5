#pragma once

#include "platform/storage/record.h"

class AchievementDatas;
class ChallengeDatas;
struct FireBaseGameData;
struct LogBehaviors;
class MissionDatas;
struct ShopCardDatas;
struct UserBehaviorDatas;
struct UserDatas;
struct UserEventDatas;

/// The root of everything that is saved. Its records are never null; they are held by pointer so that this header does
/// not depend on every feature.
struct GameDatas {
    GameDatas();
    ~GameDatas();

    std::unique_ptr<UserDatas> userDatas;
    std::unique_ptr<MissionDatas> missionDatas;
    std::unique_ptr<AchievementDatas> achievementDatas;
    std::unique_ptr<ShopCardDatas> shopCardDatas;
    std::unique_ptr<ChallengeDatas> challengeDatas;
    std::unique_ptr<UserEventDatas> eventDatas;
    std::unique_ptr<LogBehaviors> logBehaviors;
    std::unique_ptr<FireBaseGameData> fireBaseGameDatas;
    std::unique_ptr<UserBehaviorDatas> userBehavior;
    RECORD(userDatas, missionDatas, achievementDatas, shopCardDatas, challengeDatas, eventDatas, logBehaviors,
           fireBaseGameDatas, userBehavior)

    /// The loaded root. Without one the player is told, and the caller gets a blank root that is never saved.
    static GameDatas& Instance();

    QByteArray ToText() const;
    /// Reads over the constructor's records. Behaviour metrics that the text lacks are set up as on a first run, so
    /// that their days count from this opening instead of from never.
    ReadResult ReadText(const QByteArray& text);
};
