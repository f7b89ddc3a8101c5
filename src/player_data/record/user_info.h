#pragma once

#include "platform/storage/record.h"

enum class LeaderboardTier;

/// The player's identity on the social network; empty until a login.
struct UserFacebookData {
    QString id;
    QString nickname;
    QString avatar;
    QString base64Avatar;
    RECORD(id, nickname, avatar, base64Avatar)
};

/// Who someone is: the player in the saved game, and every participant of a match.
struct UserInfo {
    UserInfo() = default;
    UserInfo(QString id, QString nickname, QString avatar, int level = 1);
    UserInfo(QString id, QString nickname, QString avatar, int border, int level);

    QString id = "1";
    QString nickname = "Player";
    /// The id of a built-in avatar, or the address of a picture.
    QString avatar;
    int idBorder = 0;
    /// From the first run until the tutorial is completed.
    bool isNewUser = false;
    int Level = 1;
    QString countryCode;
    UserFacebookData facebook;
    RECORD(id, nickname, avatar, idBorder, isNewUser, Level, countryCode, facebook)

    /// The player's own.
    static UserInfo& Instance();

    /// The stored country, or else the one found for this device.
    QString CountryCode() const;
    /// The same, and it keeps the device's country from then on.
    QString CountryCode();
    void SetCountryCode(const QString& code);

    void NewUser();
    /// Gives a made-up opponent a random country.
    void NewBotUser();
    bool CheckNewUser() const { return isNewUser; }
    void CompleteTutorial();
    /// For a player who is past the tutorial but still marked as new.
    void CompleteTutorialButErrorNewUser();

    void LoginFacebook(const UserFacebookData& data);
    bool IsLoginFacebook() const { return !facebook.id.isEmpty(); }
    LeaderboardTier GetLeaderboardTier() const;
};
