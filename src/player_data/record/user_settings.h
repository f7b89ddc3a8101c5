#pragma once

#include "player_data/commodities/booster_commodity.h"

// The small records of the player's choices and bonuses. Each operation that changes one saves the game.

enum class LanguageDefine;

struct UserSettingData {
    bool isMuteChat = false;
    bool isRate = false;
    bool isNoAds = false;
    /// Carried over from a legacy save; `SoundManager` keeps the switches in use.
    bool isSound = false;
    bool isMusic = false;
    bool isLike = false;
    bool isTapToBall = false;
    RECORD(isMuteChat, isRate, isNoAds, isSound, isMusic, isLike, isTapToBall)

    static UserSettingData& Instance();

    void Rate();
    void ChangeMuteChat();
    void ChangeClickToAim(bool isOn);
};

struct UserLanguageData {
    LanguageDefine Language{};
    RECORD(Language)

    static UserLanguageData& Instance();

    void ChangeLanguage(LanguageDefine language);
};

/// The coin-restore codes that have been redeemed.
struct UserRestoreData {
    std::vector<int> usedRestoreID;
    RECORD(usedRestoreID)

    static UserRestoreData& Instance();

    void RestoreSuccess(int id);
    bool IsRestoreIDValid(int id) const;
};

/// Whether the home screen is offering the offline bonus.
struct UserBonusOffline {
    static constexpr qint64 BONUS_MONEY = 500;

    bool isShowBonus = false;
    bool isCollect = false;
    RECORD(isShowBonus, isCollect)

    static UserBonusOffline& Instance();

    void ShowBonus();
    void CollectBonus();
};

/// The coins for the next video, which grow with every one that is watched.
struct UserBonusVideoData {
    static constexpr qint64 NEXT_BONUS_MONEY = 200;

    BoosterCommodity booster{BoosterType::COIN, 500};
    RECORD(booster)

    static UserBonusVideoData& Instance();

    qint64 GetBonusMoney() const { return booster.value; }
    void RewardBonus();
};
