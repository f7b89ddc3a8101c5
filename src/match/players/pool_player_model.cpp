/*
 * Completes a participant with cue, record and borders, choosing one of three sources in the
 * constructor. The user's come from the collections of the running game. A bot's come from the
 * match setup if a profile is kept there; otherwise they are made up and stored, so that the next
 * match finds the same opponent.
 */
#include "match/players/pool_player_model.h"

#include "cues/collection/cue_manager.h"
#include "match/entry/join_game_helper.h"
#include "match/players/player_profiles.h"
#include "platform/engine/random.h"
#include "player_data/level/common_level.h"
#include "shop/cosmetics/user_border_data.h"

namespace {

/// How far towards its next level a new bot may be.
constexpr float kMostLevelProgress = 0.7f;
constexpr int kMostBasicBorders = 3;
constexpr int kLevelsPerBorder = 5;

}  // namespace

PoolPlayerModel::PoolPlayerModel(const PlayerModel& participant) : PlayerModel(participant) {
    JoinGameData* setup = JoinGameHelper::Instance().GameData();
    if (!isbot) {
        TakeUserProfile();
    } else if (setup && setup->botModel) {
        TakeBotProfile(*setup->botModel);
    } else {
        MakeUpBotProfile();
        // Stored last, when each field has been filled in.
        if (setup) setup->botModel = *this;
    }
}

void PoolPlayerModel::TakeUserProfile() {
    cue = CueManager::Instance().CurrentCueStats();
    stats = UserStatistics::Instance();
    borders = UserBorderData::Instance().GetColelctedBorders();
}

void PoolPlayerModel::TakeBotProfile(const PoolPlayerModel& kept) {
    countryCode = kept.countryCode;
    cue = kept.cue;
    borders = kept.borders;
    stats = kept.stats;
    money = kept.money;
    levelData = kept.levelData;
    // Level is taken from the kept level data, so the two agree even if the bot has gained a level
    // since.
    Level = levelData.currentLevel;
}

void PoolPlayerModel::MakeUpBotProfile() {
    Random& random = Random::Main();
    // Has to come first: the lines below read the country, level and border of the bot.
    NewBotUser();
    cue = CueManager::Instance().GetStatsOfRandomCueForBot(countryCode);
    stats = GameUtils::GetRandomUserStat(Level);
    levelData = UserLevelData(Level);
    // If the next level needs 1000 experience, the bot starts with at most 700.
    levelData.currentExp = qint64(random.Range(0.0f, kMostLevelProgress * float(levelData.NxtLevelConfig().amountExp)));
    // Integer division adds one border per five full levels: 2 at level 12, on top of the random
    // basic number.
    borders =
        GameUtils::GetRandomBorders(idBorder, Level, random.Range(1, kMostBasicBorders + 1) + Level / kLevelsPerBorder);
}
