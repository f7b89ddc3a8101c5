/*
 * Turns the game type into a level difficulty; types besides AI and Tounament give Other.
 */
#include "match/entry/join_game_data.h"

LevelDifficulty JoinGameData::VostrelLevelDifficulty() const {
    if (gameType == GameType::AI) return LevelDifficulty::Normal;
    if (gameType == GameType::Tounament) return LevelDifficulty::Tournament;
    return LevelDifficulty::Other;
}
