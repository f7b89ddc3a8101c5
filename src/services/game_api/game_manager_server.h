#pragma once

#include "services/game_api/network_helper.h"
#include "services/game_api/response_data.h"

/// A coin balance that the server kept, to be restored by its id.
struct BackupMoneyData {
    int id = 0;
    QString createdAt;
    QString updatedAt;
    qint64 money = 0;
    RECORD(id, createdAt, updatedAt, money)
};

using BackupMoneyResponse = ResponseData<BackupMoneyData>;

/// The operations of the game API that concern players: login, another player's profile and the coin restore.
class GameManagerServer : public MonoSingleton<GameManagerServer> {
public:
    static constexpr int kNoMember = -1;

    /// The player's id at the game API, known from the first successful login of the run.
    int MemberId() const { return memberId_; }

    /// Uploads the profile. Success sets the member id and posts the player's scores.
    void Login();
    void Login(OnCallApiComplete successCallback, OnCallApiComplete errorCallback);
    void PushLogTutorial();
    /// The reply is a `LoginResponseData`.
    void GetOtherUserInfo(int userid, OnCallApiComplete successCallback, OnCallApiComplete errorCallback);
    /// Logs in first if need be. It raises the loading panel, which both callbacks must lower. Without a network it
    /// tells the player and calls neither.
    void GetBackupMoney(int backupId, OnCallApiComplete successCallback, OnCallApiComplete errorCallback);

private:
    bool TakeMemberId(const QString& loginReply);
    void OnLoginSuccess(const QString& reply);
    void OnLoginError(const QString& error);
    void LoginForBackup(int backupId, OnCallApiComplete successCallback, OnCallApiComplete errorCallback);

    int memberId_ = kNoMember;
};
