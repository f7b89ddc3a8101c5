#pragma once

#include "player_data/level/common_level.h"

/// A level and the experience gathered within it: the player's, or a made-up opponent's.
struct UserLevelData {
    UserLevelData() = default;
    explicit UserLevelData(int level, qint64 exp = 0) : currentLevel(level), currentExp(exp) {}

    int currentLevel = 1;
    qint64 currentExp = 0;
    /// A level was gained and its gifts are waiting.
    bool notGetLVUpGift = false;
    /// How often the last level gained has been announced.
    int popUpShowTime = 0;
    /// The waiting gifts, one entry for each kind.
    std::vector<BoosterCommodity> giftNotGet;
    RECORD(currentLevel, currentExp, notGetLVUpGift, popUpShowTime, giftNotGet)

    static UserLevelData& Instance();

    UserLevelConfig NxtLevelConfig() const;
    /// The share of the way to the next level, as a fraction.
    float CurrentPercent() const;
    bool CheckLevelUp() const;

    /// The player's gain, with all that a new level brings.
    void AddExp(qint64 exp);
    /// An opponent's gain, which touches nothing else.
    void AddBotExp(qint64 exp);
    /// Marks the waiting gifts as paid; the caller grants them.
    void GetGift();
    void CallShowLevelUp() const;

    /// Brings the figures of a loaded record into the range that the formulas can take.
    void Repair();
    /// Gives one level, and no more, to a player whose experience exceeds what a changed table asks for.
    void ValidateExpWhenUpdateApp();

private:
    UserLevelConfig Climb();
    void LevelUp();
};
